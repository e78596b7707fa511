/*
 * Spells a number by looking its parts up in word lists, with one function per language that
 * handles what is below 100 and puts the hundreds in front. The language code picks the function,
 * and a code that is neither English nor Italian gets Portuguese. The range is not checked here:
 * the list indexes rely on the caller keeping to 0 to 999.
 */
#include "adultos/Extenso.h"

#include "pieces/Textos.h"

#include <QStringList>

namespace adultos {

namespace {

// Empty parts are kept by the split, so the leading commas in the lists below hold the unused
// places and a digit can index its word directly: dezenas[2] is "vinte".
QStringList palavras(const char *texto) { return QString::fromUtf8(texto).split(QLatin1Char(',')); }

QString ingles(int n)
{
    static const QStringList ate19 = palavras("zero,one,two,three,four,five,six,seven,eight,nine,ten,eleven,twelve,"
                                              "thirteen,fourteen,fifteen,sixteen,seventeen,eighteen,nineteen");
    static const QStringList dezenas = palavras(",,twenty,thirty,forty,fifty,sixty,seventy,eighty,ninety");
    const auto ate99 = [&](int d) {
        if (d < 20)
            return ate19[d];
        return dezenas[d / 10] + (d % 10 ? QLatin1Char('-') + ate19[d % 10] : QString());
    };
    if (n < 100)
        return ate99(n);
    const QString centenas = ate19[n / 100] + QStringLiteral(" hundred");
    return n % 100 ? centenas + QStringLiteral(" and ") + ate99(n % 100) : centenas;
}

QString portugues(int n)
{
    static const QStringList ate19 = palavras("zero,um,dois,três,quatro,cinco,seis,sete,oito,nove,dez,onze,doze,treze,"
                                              "catorze,quinze,dezasseis,dezassete,dezoito,dezanove");
    static const QStringList dezenas = palavras(",,vinte,trinta,quarenta,cinquenta,sessenta,setenta,oitenta,noventa");
    static const QStringList centenas = palavras(",cento,duzentos,trezentos,quatrocentos,quinhentos,seiscentos,"
                                                 "setecentos,oitocentos,novecentos");
    const auto ate99 = [&](int d) {
        if (d < 20)
            return ate19[d];
        return dezenas[d / 10] + (d % 10 ? QStringLiteral(" e ") + ate19[d % 10] : QString());
    };
    if (n < 100)
        return ate99(n);
    // Exactly 100 has a word of its own; from 101 on the list's "cento" serves, as in "cento e
    // um".
    if (n == 100)
        return QStringLiteral("cem");
    return n % 100 ? centenas[n / 100] + QStringLiteral(" e ") + ate99(n % 100) : centenas[n / 100];
}

// Italian writes a number as one word: a tens word loses its last vowel before "uno" and "otto",
// "cento" before "otto" and "ottanta", and a final "tre" takes its accent.
QString italiano(int n)
{
    static const QStringList ate19 = palavras("zero,uno,due,tre,quattro,cinque,sei,sette,otto,nove,dieci,undici,dodici,"
                                              "tredici,quattordici,quindici,sedici,diciassette,diciotto,diciannove");
    static const QStringList dezenas = palavras(",,venti,trenta,quaranta,cinquanta,sessanta,settanta,ottanta,novanta");
    const auto ate99 = [&](int d) {
        if (d < 20)
            return ate19[d];
        QString dezena = dezenas[d / 10];
        const int u = d % 10;
        // 21 turns "venti" into "vent" and gives "ventuno", 28 gives "ventotto", while 23 keeps
        // the vowel and gives "ventitré".
        if (u == 1 || u == 8)
            dezena.chop(1);
        return dezena + (u == 3 ? QStringLiteral("tré") : u ? ate19[u] : QString());
    };
    // Left empty for whole hundreds, so that 200 is "duecento" with no "zero" after it, while 0
    // itself still gets its word.
    QString resto = n % 100 || n < 100 ? ate99(n % 100) : QString();
    if (n < 100)
        return resto;
    QString centena = (n / 100 == 1 ? QString() : ate19[n / 100]) + QStringLiteral("cento");
    // Matches both "otto" and "ottanta": 108 becomes "centotto" and 180 "centottanta".
    if (resto.startsWith(QLatin1String("ott")))
        centena.chop(1);
    // Below 20 the word comes straight from the list, without the accent, so 103 needs it put
    // here; 123 already has it from ate99.
    if (n % 100 == 3)
        resto = QStringLiteral("tré");
    return centena + resto;
}

} // namespace

QString porExtenso(int n, const QString &idioma)
{
    const QString codigo = Textos::idiomaDosTextos(idioma);
    if (codigo == QLatin1String("en"))
        return ingles(n);
    if (codigo == QLatin1String("it"))
        return italiano(n);
    return portugues(n);
}

} // namespace adultos
