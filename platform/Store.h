#pragma once

#include "Valor.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The local store "NumbixData": one JSON object in DIR/NumbixData.json, replaced atomically
// on every write, so that a kill or a full disk at any moment leaves the old file or the new
// one, whole.
class Store {
public:
    enum class Opened { Missing, Loaded, Unreadable };

    explicit Store(QString dir);

    // Reads the file. One that cannot be parsed is moved aside, never overwritten.
    Opened open();
    // Takes the contents from bytes already read, as open() does with the file's; bytes that
    // do not parse leave the store empty.
    Opened load(const QByteArray &bytes);
    bool contains(const QString &key) const;
    Valor value(const QString &key) const;
    void setValue(const QString &key, const Valor &value);
    // The file as it was loaded is kept aside before the next write replaces it: for data
    // that had to be repaired, so that nothing a child earned is ever silently dropped.
    void keepOriginalBeforeNextWrite() { m_keepOriginal = !m_loadedBytes.isEmpty(); }
    // Writes the file; false when the bytes did not reach it whole, and then erro() says why.
    bool flush();
    QString erro() const { return m_erro; }
    // The file's contents as the next flush writes them.
    QByteArray toBytes() const;

    QString filePath() const { return m_path; }
    static QString defaultDir();

private:
    QString asideName() const;
    QString keepAside(const QByteArray &bytes, QString *porque) const;

    QString m_path;
    QJsonObject m_data;
    QByteArray m_loadedBytes;
    bool m_keepOriginal = false;
    bool m_frozen = false; // an unreadable file that could not be moved aside stays untouched
    QString m_erro;
};
