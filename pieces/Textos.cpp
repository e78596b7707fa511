/*
 * Fills the shared static text lists from one JSON resource per language, and empties them again.
 * A language code is first reduced to a known one, which picks the resource, and each list is then
 * read from the array stored under its own name.
 */
#include "pieces/Textos.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QStringList lista(const QJsonObject &obj, const char *key)
{
    // A missing key gives an empty list, and an entry that is not a string becomes an empty one,
    // so later entries keep their index.
    QStringList out;
    for (const QJsonValue &v : obj.value(QLatin1String(key)).toArray())
        out << v.toString();
    return out;
}

std::array<QStringList *, 10> todas()
{
    // Pointers, so that limpa() clears the lists themselves rather than copies.
    return {&Textos::txts, &Textos::nomesJogos, &Textos::txtsDiv, &Textos::txtsMaiorMenorIgual,
            &Textos::txtsDinheiro, &Textos::txtsQEscolhas, &Textos::txtsApanhaBolas,
            &Textos::txtsTesouro, &Textos::txtsFracoes, &Textos::txtsAdultos};
}

} // namespace

const QStringList &Textos::idiomas()
{
    static const QStringList codes{QStringLiteral("pt"), QStringLiteral("ptaa"), QStringLiteral("it"),
                                   QStringLiteral("en")};
    return codes;
}

QString Textos::idiomaDosTextos(const QString &lang)
{
    return idiomas().contains(lang) ? lang : QStringLiteral("en");
}

void Textos::setIdioma(const QString &lang)
{
    // "ptaa" opens :/texts/ptaa.json, while "fr" opens :/texts/en.json.
    QFile file(QStringLiteral(":/texts/%1.json").arg(idiomaDosTextos(lang)));
    file.open(QIODevice::ReadOnly);
    const QJsonObject obj = QJsonDocument::fromJson(file.readAll()).object();
    txts = lista(obj, "txts");
    nomesJogos = lista(obj, "nomesJogos");
    txtsDiv = lista(obj, "txtsDiv");
    txtsMaiorMenorIgual = lista(obj, "txtsMaiorMenorIgual");
    txtsDinheiro = lista(obj, "txtsDinheiro");
    txtsQEscolhas = lista(obj, "txtsQEscolhas");
    txtsApanhaBolas = lista(obj, "txtsApanhaBolas");
    txtsTesouro = lista(obj, "txtsTesouro");
    txtsFracoes = lista(obj, "txtsFracoes");
    txtsAdultos = lista(obj, "txtsAdultos");
}

void Textos::limpa()
{
    for (QStringList *l : todas())
        l->clear();
}
