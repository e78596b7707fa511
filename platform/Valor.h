#pragma once

#include <QString>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QJsonValue;
class Valor;

// A list is held by reference: whoever holds a player's progress list changes the record
// itself, as the games and the games list rely on.
using Lista = std::vector<Valor>;
using ListaPtr = std::shared_ptr<Lista>;

// One value of the saved data: nothing, a boolean, a whole number, a real, a text or a list.
class Valor {
public:
    Valor() = default;
    Valor(bool b) : m_v(b) {}
    Valor(int n) : m_v(qint64(n)) {}
    Valor(qint64 n) : m_v(n) {}
    Valor(double d) : m_v(d) {}
    Valor(const QString &s) : m_v(s) {}
    Valor(const char *s) : m_v(QString::fromUtf8(s)) {}
    Valor(ListaPtr l) : m_v(std::move(l)) {}

    static Valor lista(Lista elements = {}) { return Valor(std::make_shared<Lista>(std::move(elements))); }
    static Valor zeros(int n) { return lista(Lista(size_t(qMax(0, n)), Valor(0))); }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isBool() const { return std::holds_alternative<bool>(m_v); }
    bool isInt() const { return std::holds_alternative<qint64>(m_v); }
    bool isNumber() const { return isInt() || std::holds_alternative<double>(m_v); }
    bool isText() const { return std::holds_alternative<QString>(m_v); }
    bool isList() const { return std::holds_alternative<ListaPtr>(m_v) && std::get<ListaPtr>(m_v); }

    bool toBool() const;
    int toInt() const;
    double toDouble() const;
    QString toText() const;
    // The list itself (shared), or null when this is not a list.
    ListaPtr list() const { return isList() ? std::get<ListaPtr>(m_v) : nullptr; }

    // Texts as they are, numbers in their shortest decimal form, lists joined by "," with no
    // spaces: two pairs match by text form exactly when they hold the same values in order.
    QString textForm() const;

    QJsonValue toJson() const;
    // Appends this value as compact JSON, byte for byte as QJsonDocument writes it, without
    // building a QJsonValue first: a store of thousands of players is written in one pass.
    void escreveJson(std::string &json) const;
    static Valor fromJson(const QJsonValue &json);

    // Same type and same contents, lists element by element.
    bool operator==(const Valor &other) const;

private:
    std::variant<std::monostate, bool, qint64, double, QString, ListaPtr> m_v;
};
