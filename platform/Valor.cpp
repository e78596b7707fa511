/*
 * Converts one saved value between its variant form, plain C++ types, display text and JSON. The
 * conversions test the held type in turn and give a default where nothing fits, so they do not
 * fail on an unexpected type. Lists are handled by recursion, element by element. JSON goes out by
 * two routes that must agree, toJson through Qt's classes and escreveJson straight into a string,
 * and comes back through fromJson, which builds new lists that share nothing with the old ones.
 */
#include "platform/Valor.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

bool Valor::toBool() const
{
    if (isBool())
        return std::get<bool>(m_v);
    if (isNumber())
        return toDouble() != 0.0;
    // Only the empty text is false: the text 0 is true, and so is an empty list below.
    if (isText())
        return !std::get<QString>(m_v).isEmpty();
    return isList();
}

int Valor::toInt() const
{
    if (isInt())
        return int(std::get<qint64>(m_v));
    if (std::holds_alternative<double>(m_v)) {
        const double d = std::get<double>(m_v);
        // Clamped before the cast, since converting a double outside int's range is undefined: 3e9
        // gives 2147483647, -2.7 gives -2. Infinity and NaN skip the clamp and give 0.
        return std::isfinite(d) ? int(qBound(-2147483648.0, d, 2147483647.0)) : 0;
    }
    if (isBool())
        return std::get<bool>(m_v) ? 1 : 0;
    return 0;
}

double Valor::toDouble() const
{
    if (isInt())
        return double(std::get<qint64>(m_v));
    if (std::holds_alternative<double>(m_v))
        return std::get<double>(m_v);
    // Left here are booleans, as 1 or 0, and texts, lists and null, which are 0. A text is not
    // parsed: 12 held as text also gives 0.
    return toInt();
}

QString Valor::toText() const { return isText() ? std::get<QString>(m_v) : textForm(); }

QString Valor::textForm() const
{
    if (isText())
        return std::get<QString>(m_v);
    if (isInt())
        return QString::number(std::get<qint64>(m_v));
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads 0.3.
    if (std::holds_alternative<double>(m_v))
        return QString::number(std::get<double>(m_v), 'g', 15);
    if (isBool())
        return std::get<bool>(m_v) ? QStringLiteral("true") : QStringLiteral("false");
    if (isList()) {
        QStringList parts;
        for (const Valor &v : *list())
            parts << v.textForm();
        // Inner lists add no brackets, so [1,[2,3]] becomes 1,2,3.
        return parts.join(QLatin1Char(','));
    }
    return QStringLiteral("null");
}

QJsonValue Valor::toJson() const
{
    if (isBool())
        return std::get<bool>(m_v);
    if (isInt())
        return std::get<qint64>(m_v);
    if (std::holds_alternative<double>(m_v))
        return std::get<double>(m_v);
    if (isText())
        return std::get<QString>(m_v);
    if (isList()) {
        QJsonArray array;
        for (const Valor &v : *list())
            array.append(v.toJson());
        return array;
    }
    return QJsonValue::Null;
}

namespace {

// Takes one hex digit, 0 to 15; the caller masks with 0xf.
char hexa(uint u) { return char(u < 10 ? '0' + u : 'a' + u - 10); }

void escreveEscape(std::string &json, char16_t u)
{
    json += "\\u";
    // Goes from the highest four bits to the lowest, so there are always four digits: 0x1f becomes
    // 001f after the prefix.
    for (int shift = 12; shift >= 0; shift -= 4)
        json += hexa((u >> shift) & 0xf);
}

// Needs c at 0x80 or above, as ASCII is written by the caller. The branches write the lead byte
// and any middle ones, and the last line the final byte they share: U+00E9 gives c3 and then a9.
void escreveUtf8(std::string &json, char32_t c)
{
    if (c < 0x800) {
        json += char(0xc0 | (c >> 6));
    } else if (c < 0x10000) {
        json += char(0xe0 | (c >> 12));
        json += char(0x80 | ((c >> 6) & 0x3f));
    } else {
        json += char(0xf0 | (c >> 18));
        json += char(0x80 | ((c >> 12) & 0x3f));
        json += char(0x80 | ((c >> 6) & 0x3f));
    }
    json += char(0x80 | (c & 0x3f));
}

const char *escapeCurto(char16_t u)
{
    switch (u) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    // Null tells escreveTexto to go on to its later cases.
    default: return nullptr;
    }
}

// JSON's escapes for the characters it needs escaped, UTF-8 for the rest; a surrogate without
// its pair has no UTF-8 form and is kept as its escape, so that it reads back as it was.
void escreveTexto(std::string &json, const QString &texto)
{
    json += '"';
    const char16_t *c = reinterpret_cast<const char16_t *>(texto.constData());
    const char16_t *const fim = c + texto.size();
    while (c != fim) {
        const char16_t u = *c++;
        // The order of these tests matters. Short escapes come before the general control case, or
        // a line break would be written as a four-digit escape, and a pair is tried before a lone
        // surrogate. For d83d de00 the second unit is consumed too, and U+1F600 goes out as f0 9f
        // 98 80. Checking c against fim keeps a high surrogate at the end from reading past the
        // text.
        if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\')
            json += char(u);
        else if (const char *curto = escapeCurto(u))
            json += curto;
        else if (u < 0x20)
            escreveEscape(json, u);
        else if (QChar::isHighSurrogate(u) && c != fim && QChar::isLowSurrogate(*c))
            escreveUtf8(json, QChar::surrogateToUcs4(u, *c++));
        else if (QChar::isSurrogate(u))
            escreveEscape(json, u);
        else
            escreveUtf8(json, u);
    }
    json += '"';
}

} // namespace

void Valor::escreveJson(std::string &json) const
{
    std::visit(
        [&json](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                json += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, qint64>) {
                if (v >= 0 && v <= 9) { // a score: most of what is saved
                    json += char('0' + v);
                    return;
                }
                char digitos[24];
                // The longest qint64 has 20 characters with its sign, so 24 always suffice.
                // to_chars writes no terminating NUL; its end pointer sets the length.
                json.append(digitos, std::to_chars(digitos, digitos + sizeof digitos, v).ptr);
            } else if constexpr (std::is_same_v<T, double>) {
                // JSON has no infinity or NaN, so they become null. The shortest form that reads
                // back exactly drops an empty fraction: 2.0 is written as 2, which fromJson
                // returns as a whole number.
                json += std::isfinite(v) ? QByteArray::number(v, 'g', QLocale::FloatingPointShortest).toStdString() : "null";
            } else if constexpr (std::is_same_v<T, QString>) {
                escreveTexto(json, v);
            } else if constexpr (std::is_same_v<T, ListaPtr>) {
                // A null list pointer counts as no list, as in isList(), and so matches toJson.
                if (!v) {
                    json += "null";
                    return;
                }
                json += '[';
                for (size_t i = 0; i < v->size(); ++i) {
                    if (i > 0)
                        json += ',';
                    (*v)[i].escreveJson(json);
                }
                json += ']';
            } else {
                json += "null";
            }
        },
        m_v);
}

Valor Valor::fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double: {
        // The parser keeps a number written without a fraction as an integer.
        const QVariant v = json.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            return v.toLongLong();
        return json.toDouble();
    }
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array: {
        Lista elements;
        const QJsonArray array = json.toArray();
        elements.reserve(size_t(array.size()));
        for (const QJsonValue &e : array)
            elements.push_back(fromJson(e));
        return lista(std::move(elements));
    }
    // Null, a missing key's undefined value and a JSON object all become the null Valor. That is
    // why Store writes values it has not set from the QJsonObject it read.
    default:
        return {};
    }
}

bool Valor::operator==(const Valor &other) const
{
    // Comparing the variants would compare list pointers, so two lists with equal contents would
    // differ. The sizes are checked first because this form of std::equal reads as many elements
    // from b as a has.
    if (isList() && other.isList()) {
        const Lista &a = *list();
        const Lista &b = *other.list();
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    // Variants of different types are unequal, so whole 1 and real 1.0 do not match.
    return m_v == other.m_v;
}
