/*
 * Converts a saved value between its variant form, plain C++ types, text and JSON. The conversions
 * do not fail: a type with no sensible counterpart gives zero or null. Lists are handled by
 * recursion, and fromJson() builds new ones, sharing nothing with earlier values.
 */
#include "platform/Valor.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>
#include <cmath>

bool Valor::toBool() const
{
    if (isBool())
        return std::get<bool>(m_v);
    if (isNumber())
        return toDouble() != 0.0;
    if (isText())
        return !std::get<QString>(m_v).isEmpty();
    // Any list is true, even an empty one; null is false.
    return isList();
}

int Valor::toInt() const
{
    if (isInt())
        return int(std::get<qint64>(m_v));
    if (std::holds_alternative<double>(m_v)) {
        const double d = std::get<double>(m_v);
        // Bounded before the cast, since casting a real outside the range of int is undefined. The
        // fraction is dropped towards zero: 2.9 gives 2, and -2.9 gives -2.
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
    // Booleans become 1 or 0 here; null, texts and lists give 0, even a text of digits.
    return toInt();
}

QString Valor::toText() const { return isText() ? std::get<QString>(m_v) : textForm(); }

QString Valor::textForm() const
{
    if (isText())
        return std::get<QString>(m_v);
    if (isInt())
        return QString::number(std::get<qint64>(m_v));
    if (std::holds_alternative<double>(m_v))
        return QString::number(std::get<double>(m_v), 'g', 15);
    if (isBool())
        return std::get<bool>(m_v) ? QStringLiteral("true") : QStringLiteral("false");
    if (isList()) {
        QStringList parts;
        for (const Valor &v : *list())
            parts << v.textForm();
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

Valor Valor::fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double: {
        // The parser keeps a number written without a fraction as an integer.
        const QVariant v = json.toVariant();
        // Keeps whole numbers apart from reals, so a saved 7 comes back as an integer and 7.5 as a
        // double.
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
    // Null, a missing value and a JSON object all become the null Valor.
    default:
        return {};
    }
}

bool Valor::operator==(const Valor &other) const
{
    // Comparing the variants directly would compare list pointers, making two equal lists differ.
    // For other values the type counts too: integer 1 is not equal to real 1.0.
    if (isList() && other.isList()) {
        const Lista &a = *list();
        const Lista &b = *other.list();
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    return m_v == other.m_v;
}
