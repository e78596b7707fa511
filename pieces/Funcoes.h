#pragma once

#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Valor.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <optional>
#include <type_traits>
#include <vector>

class Button;
class QGraphicsItem;

// The text form by which lists of numbers are compared: "3,5" matches only the pair 3, 5.
inline QString textForm(const Valor &v) { return v.textForm(); }
inline QString textForm(const QString &s) { return s; }
template <typename T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
QString textForm(T n) { return Valor(n).textForm(); }
template <typename C, typename = decltype(std::declval<const C &>().begin())>
QString textForm(const C &list)
{
    QStringList parts;
    for (const auto &e : list)
        parts << textForm(e);
    return parts.join(QLatin1Char(','));
}

// Stateless helpers that the shell and every game share.
class Funcoes {
public:
    // Switches a button's input at once and fades it in (to 1) or out (to 0.2) over 320 ms.
    static void enableBut(Button *button, bool flag);

    static int sorteiaNum(int k) { return int(Services::random().real() * k); }

    template <typename C>
    static auto obtemElemDeLista(const C &list) -> std::optional<std::decay_t<decltype(*list.begin())>>
    {
        if (list.empty())
            return std::nullopt;
        return *(list.begin() + sorteiaNum(int(list.size())));
    }

    template <typename T, typename C>
    static bool is_on_list(const T &element, const C &list)
    {
        const QString form = textForm(element);
        for (const auto &e : list)
            if (textForm(e) == form)
                return true;
        return false;
    }

    // Shuffles in place: the list object stays the same one.
    template <typename C>
    static void baralhaArray(C &list)
    {
        C drawn;
        const int n = int(list.size());
        for (int i = 0; i < n; ++i) {
            const int k = int(Services::random().real() * int(list.size()) * 0.9999);
            drawn.push_back(list[k]);
            list.erase(list.begin() + k);
        }
        for (auto &e : drawn)
            list.push_back(e);
    }

    // Six numbers to choose from: the solution, near misses and numbers ten or twenty away.
    static QList<int> obtemEscolhas(int solucao);

    // The share of all four-medal scores, as a whole percent rounded half up.
    template <typename C>
    static int getPercent(const C &scores)
    {
        if (scores.empty())
            return 0;
        double sum = 0;
        for (const auto &s : scores)
            sum += numero(s);
        return int(std::floor(sum / (4.0 * double(scores.size())) * 100.0 + 0.5));
    }

    // Removes the first match; lists match by text form, anything else by equality.
    template <typename T, typename C>
    static void remove_list_elem(const T &element, C &list)
    {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (iguais(*it, element)) {
                list.erase(it);
                return;
            }
    }

    static void colorirClip(QGraphicsItem *clip, QRgb colour, qreal amount = 1);
    static double toRad(double degrees) { return degrees * M_PI / 180.0; }
    static double toDegrees(double radians) { return radians * 180.0 / M_PI; }
    // A pie slice from `start` degrees clockwise through `arc` degrees (y grows downwards).
    static void drawSector(QPainterPath &shape, QPointF centre, int start, double arc, int radius = 30);
    static QString pontoToVirgula(QString text);
    // The thin dark halo of dialog buttons.
    static void setButFilter(QGraphicsItem *button);

private:
    static double numero(const Valor &v) { return v.toDouble(); }
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    static double numero(T n) { return double(n); }

    static bool iguais(const Valor &a, const Valor &b) { return a.isList() || b.isList() ? a.textForm() == b.textForm() : a == b; }
    template <typename A, typename B>
    static bool iguais(const A &a, const B &b)
    {
        if constexpr (std::is_arithmetic_v<A> || std::is_same_v<A, QString>)
            return a == b;
        else
            return textForm(a) == textForm(b);
    }
};
