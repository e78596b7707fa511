/*
 * Keeps key and value pairs in one JSON file, in two layers: the object as it was read, and over
 * it the values set since, already in their JSON text. Setting a key takes it out of the first
 * layer, so a lookup tries the second layer and then falls back to the first. Saving merges both
 * and runs preparaEscrita, escreve and escrito in that order; the middle step works on its
 * argument alone. A file that does not parse is renamed before any save, and if that fails
 * m_frozen blocks saving.
 */
#include "platform/Store.h"

#include "platform/FicheiroInteiro.h"
#include "platform/LeituraParcial.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <algorithm>
#include <string_view>
#include <vector>

Q_LOGGING_CATEGORY(lcStore, "numbix.store")

namespace {
// A file of nothing but blanks and NUL bytes held no progress to lose.
bool vazio(const QByteArray &bytes)
{
    // An empty file counts as blank too, since all_of holds for an empty range. The cast keeps a
    // byte above 0x7f from turning negative where char is signed.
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
    m_lido = {};
    m_postos.clear();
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
        // Nothing was read, so there is nothing to recover; preparaEscrita refuses every write
        // until open() runs again.
        m_frozen = true;
        return Opened::Unreadable;
    }
    const QByteArray bytes = file.readAll();
    // Closed before the rename below, because Windows does not rename a file that is still open.
    file.close();
    if (load(bytes) == Opened::Loaded)
        return Opened::Loaded;
    const QString aside = asideName();
    // QFile::rename does not overwrite an existing target. When it fails the damaged file is still
    // at m_path, so that path becomes the kept copy and must not be written.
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
    m_lido = {};
    m_postos.clear();
    m_loadedBytes.clear();
    m_emParte = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCDebug(lcStore) << "Unreadable store:" << error.errorString();
        m_lido = leituraParcial(bytes);
        // A blank file still returns Unreadable, but is not reported as partly recovered.
        m_emParte = !vazio(bytes);
        return Opened::Unreadable;
    }
    m_lido = doc.object();
    // Filled only after a clean parse, so keepOriginalBeforeNextWrite() has no effect after a
    // failed one.
    m_loadedBytes = bytes;
    return Opened::Loaded;
}

QString Store::asideName() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".bad-") + stamp;
    // The stamp counts whole seconds, so a second copy within the same second ends in -2 and a
    // third in -3.
    for (int n = 2; QFile::exists(target); ++n)
        target = m_path + QStringLiteral(".bad-") + stamp + QLatin1Char('-') + QString::number(n);
    return target;
}

QString Store::keepAside(const QByteArray &bytes, QString *porque) const
{
    const QString target = asideName();
    return gravaInteiro(target, bytes, porque) ? target : QString();
}

bool Store::vazia() const { return m_lido.isEmpty() && m_postos.empty(); }

bool Store::contains(const QString &key) const
{
    // A set value decides alone, even when it is null. The test compares the exact text, so
    // setJson must be given null without blanks around it.
    if (const auto posto = m_postos.find(key); posto != m_postos.end())
        return posto->second != "null";
    return m_lido.contains(key) && !m_lido.value(key).isNull();
}

Valor Store::value(const QString &key) const
{
    const auto posto = m_postos.find(key);
    if (posto == m_postos.end())
        return Valor::fromJson(m_lido.value(key));
    // A QJsonDocument has an array or an object at its root, so a bare 5 is parsed as [5] and
    // taken out again.
    return Valor::fromJson(QJsonDocument::fromJson('[' + QByteArray::fromStdString(posto->second) + ']').array().at(0));
}

void Store::setValue(const QString &key, const Valor &value)
{
    std::string json;
    value.escreveJson(json);
    setJson(key, std::move(json));
}

void Store::setJson(const QString &key, std::string json)
{
    m_postos[key] = std::move(json);
    // Without this, vazia() and toBytes() would still see the old value.
    m_lido.remove(key);
}

bool Store::flush() { return escrito(escreve(preparaEscrita())); }

Store::Escrita Store::preparaEscrita()
{
    if (m_frozen)
        return {m_path, {}, m_path + QStringLiteral(": the file found at start could not be read nor moved aside, so it is kept as it is")};
    if (m_keepOriginal) {
        QString porque;
        const QString aside = keepAside(m_loadedBytes, &porque);
        if (aside.isEmpty()) // better to keep the old file than to lose what it held
            return {m_path, {}, QStringLiteral("the file as loaded could not be kept aside before its repair: ") + porque};
        qCDebug(lcStore) << "Repaired store: the file as loaded is kept in" << aside;
        // Cleared only once the copy is written, so a failed copy is tried again at the next
        // write.
        m_keepOriginal = false;
    }
    return {m_path, toBytes(), {}};
}

Store::Escrito Store::escreve(const Escrita &escrita)
{
    if (!escrita.recusa.isEmpty())
        return {{}, escrita.recusa};
    QDir().mkpath(QFileInfo(escrita.path).absolutePath());
    QString porque;
    if (!gravaInteiro(escrita.path, escrita.bytes, &porque))
        return {{}, porque.isEmpty() ? QStringLiteral("the file could not be written") : porque};
    return {escrita.bytes, {}};
}

bool Store::escrito(const Escrito &escrito)
{
    m_erro = escrito.erro;
    if (!m_erro.isEmpty())
        return false;
    // Reached only on success: after a failed write m_loadedBytes still holds the last contents
    // known to be whole.
    m_loadedBytes = escrito.bytes;
    return true;
}

// Keys in order, as QJsonDocument writes an object; what was read and not set since is written
// by Qt, since it may hold what a Valor cannot.
QByteArray Store::toBytes() const
{
    std::map<QString, std::string_view> todos;
    for (const auto &[chave, json] : m_postos)
        todos.emplace(chave, json);
    std::vector<QByteArray> lidos; // kept until written: the map only views them
    for (auto it = m_lido.begin(); it != m_lido.end(); ++it) {
        const QByteArray &lista = lidos.emplace_back(QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact));
        // Cuts the brackets off: 5 was written as [5] and the view covers just the 5. The vector
        // may move its QByteArrays as it grows, but their heap data stays in place, so earlier
        // views hold.
        todos.emplace(it.key(), std::string_view(lista.constData() + 1, size_t(lista.size() - 2)));
    }
    qsizetype tamanho = 2;
    // A UTF-16 unit takes at most 3 bytes in UTF-8, and the 4 are two quotes, a colon and a comma.
    // Key ab with value 5 reserves 6 + 1 + 4 = 11 and uses 7 at most. Escapes may need more; the
    // array then simply grows.
    for (const auto &[chave, json] : todos)
        tamanho += chave.size() * 3 + qsizetype(json.size()) + 4;
    QByteArray bytes;
    bytes.reserve(tamanho);
    bytes += '{';
    for (const auto &[chave, json] : todos) {
        // Only the opening brace is there before the first pair, so that one gets no comma.
        if (bytes.size() > 1)
            bytes += ',';
        std::string nome;
        Valor(chave).escreveJson(nome);
        bytes.append(nome.data(), qsizetype(nome.size()));
        bytes += ':';
        bytes.append(json.data(), qsizetype(json.size()));
    }
    bytes += '}';
    return bytes;
}
