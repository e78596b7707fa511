/*
 * Holds one JSON object in memory, filled from a file by open() and written back whole by flush();
 * setValue() changes memory only. open() resets the state and hands the file's bytes to load(),
 * and when they do not parse, it renames the file aside while load() keeps what leituraParcial()
 * returned. The bytes last loaded or written stay in m_loadedBytes, from which flush() makes the
 * copy asked for before a repair. Once m_frozen is set, flush() refuses to write until another
 * open() clears it.
 */
#include "platform/Store.h"

#include "platform/FicheiroInteiro.h"
#include "platform/LeituraParcial.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <algorithm>

Q_LOGGING_CATEGORY(lcStore, "numbix.store")

namespace {
// A file of nothing but blanks and NUL bytes held no progress to lose.
bool vazio(const QByteArray &bytes)
{
    // True for no bytes at all too, so a file of length zero does not count as partly recovered.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0' || QChar::isSpace(uchar(c)); });
}
} // namespace

Store::Store(QString dir) : m_path(QDir(dir).filePath(QStringLiteral("NumbixData.json"))) {}

QString Store::defaultDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

Store::Opened Store::open()
{
    m_data = {};
    m_loadedBytes.clear();
    m_keepOriginal = false;
    m_frozen = false;
    m_emParte = false;
    m_copiaDanificado.clear();
    QFile file(m_path);
    if (!file.exists())
        return Opened::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcStore) << "Cannot read" << m_path << file.errorString();
        // The file exists but its contents are unknown, so flush() must not replace it with the
        // empty object held now.
        m_frozen = true;
        return Opened::Unreadable;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (load(bytes) == Opened::Loaded)
        return Opened::Loaded;
    const QString aside = asideName();
    // QFile::rename() does not overwrite an existing target; it fails, and the store then freezes
    // with the file still at its own path.
    m_frozen = !QFile::rename(m_path, aside);
    m_copiaDanificado = m_frozen ? m_path : aside;
    if (m_frozen)
        qCDebug(lcStore) << "Unreadable store could not be moved aside; it will not be replaced";
    else
        qCDebug(lcStore) << "Unreadable store moved aside to" << aside;
    return Opened::Unreadable;
}

Store::Opened Store::load(const QByteArray &bytes)
{
    m_data = {};
    m_loadedBytes.clear();
    m_emParte = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCDebug(lcStore) << "Unreadable store:" << error.errorString();
        // m_loadedBytes stays empty on this path, so keepOriginalBeforeNextWrite() has no effect
        // after a failed parse.
        m_data = leituraParcial(bytes);
        m_emParte = !vazio(bytes);
        return Opened::Unreadable;
    }
    m_data = doc.object();
    m_loadedBytes = bytes;
    return Opened::Loaded;
}

QString Store::asideName() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".bad-") + stamp;
    // A second file set aside within the same second gets the ending "-2", the next "-3".
    for (int n = 2; QFile::exists(target); ++n)
        target = m_path + QStringLiteral(".bad-") + stamp + QLatin1Char('-') + QString::number(n);
    return target;
}

QString Store::keepAside(const QByteArray &bytes, QString *porque) const
{
    const QString target = asideName();
    return gravaInteiro(target, bytes, porque) ? target : QString();
}

bool Store::contains(const QString &key) const
{
    return m_data.contains(key) && !m_data.value(key).isNull();
}

// Builds a new Valor on each call: changing a list obtained here leaves the store as it was until
// setValue() puts the list back.
Valor Store::value(const QString &key) const { return Valor::fromJson(m_data.value(key)); }

void Store::setValue(const QString &key, const Valor &value) { m_data.insert(key, value.toJson()); }

bool Store::flush()
{
    const auto falha = [this](const QString &porque) {
        m_erro = porque;
        return false;
    };
    if (m_frozen)
        return falha(m_path + QStringLiteral(": the file found at start could not be read nor moved aside, so it is kept as it is"));
    if (m_keepOriginal) {
        QString porque;
        const QString aside = keepAside(m_loadedBytes, &porque);
        if (aside.isEmpty()) // better to keep the old file than to lose what it held
            return falha(QStringLiteral("the file as loaded could not be kept aside before its repair: ") + porque);
        qCDebug(lcStore) << "Repaired store: the file as loaded is kept in" << aside;
        // Cleared only once the copy is written, so a failed copy is tried again at the next
        // flush.
        m_keepOriginal = false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray bytes = toBytes();
    QString porque;
    if (!gravaInteiro(m_path, bytes, &porque))
        return falha(porque);
    m_loadedBytes = bytes;
    m_erro.clear();
    return true;
}

QByteArray Store::toBytes() const { return QJsonDocument(m_data).toJson(QJsonDocument::Compact); }
