#pragma once

#include "platform/Valor.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <map>
#include <string>

// The local store "NumbixData": one JSON object in DIR/NumbixData.json, replaced atomically
// on every write, so that a kill or a full disk at any moment leaves the old file or the new
// one, whole.
class Store {
public:
    enum class Opened { Missing, Loaded, Unreadable };

    explicit Store(QString dir);

    // Reads the file. One that cannot be parsed is moved aside, never overwritten, and what
    // could still be read of it is loaded.
    Opened open();
    // Takes the contents from bytes already read, as open() does with the file's; of bytes
    // that do not parse, the store keeps what could still be read.
    Opened load(const QByteArray &bytes);
    // The file found did not parse and held something: only what could be read of it was
    // loaded, and the file itself was kept as it was in copiaDoDanificado(), for the app to say.
    bool recuperouEmParte() const { return m_emParte; }
    // Where the file that did not parse is kept: beside the store, or, when it could not be
    // moved, the store's own path, which is then never written.
    QString copiaDoDanificado() const { return m_copiaDanificado; }
    // Nothing was found to load: no file, or nothing readable in it.
    bool vazia() const;
    bool contains(const QString &key) const;
    Valor value(const QString &key) const;
    void setValue(const QString &key, const Valor &value);
    // A value given already written, as Valor::escreveJson writes one: for the largest, made
    // without building it as a Valor first.
    void setJson(const QString &key, std::string json);
    // The file as it was loaded is kept aside before the next write replaces it: for data
    // that had to be repaired, so that nothing a child earned is ever silently dropped.
    void keepOriginalBeforeNextWrite() { m_keepOriginal = !m_loadedBytes.isEmpty(); }
    // Writes the file; false when the bytes did not reach it whole, and then erro() says why.
    bool flush();
    QString erro() const { return m_erro; }

    // A write in three steps, for a writer on another thread: what the file is to hold, taken
    // here (any repaired file found at start is kept aside now, once, so no later write can
    // replace it first); the file written, anywhere, touching nothing of the store; and what
    // came of it, told back here.
    struct Escrita {
        QString path;
        QByteArray bytes;
        QString recusa; // why nothing may be written, when something stops it before the disk
    };
    struct Escrito {
        QByteArray bytes;
        QString erro; // empty when the bytes reached the disk whole
    };
    Escrita preparaEscrita();
    static Escrito escreve(const Escrita &escrita);
    bool escrito(const Escrito &escrito);
    // The file's contents as the next flush writes them.
    QByteArray toBytes() const;

    QString filePath() const { return m_path; }
    static QString defaultDir();

private:
    QString asideName() const;
    QString keepAside(const QByteArray &bytes, QString *porque) const;

    QString m_path;
    // What was read and not set since, and the values set since in the form they are written:
    // a value set is a snapshot, whatever happens later to the lists it was made of.
    QJsonObject m_lido;
    std::map<QString, std::string> m_postos;
    QByteArray m_loadedBytes;
    bool m_keepOriginal = false;
    bool m_emParte = false;
    QString m_copiaDanificado;
    bool m_frozen = false; // an unreadable file that could not be moved aside stays untouched
    QString m_erro;
};
