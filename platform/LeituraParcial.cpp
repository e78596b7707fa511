#include "platform/LeituraParcial.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kJogadores = QStringLiteral("savedData");

bool eNumero(QChar c)
{
    return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.')
           || c == QLatin1Char('e') || c == QLatin1Char('E');
}

// A number the parser refuses because a double cannot hold it: one too large becomes the
// largest there is, which the mending of scores then brings into its range; one too small, 0.
QString numeroSao(const QString &numero)
{
    bool ok = false;
    numero.toDouble(&ok);
    if (ok)
        return numero;
    const qsizetype e = numero.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e <= 0)
        return numero; // not a number at all: left for the parser to refuse
    bool expoenteOk = false;
    const qlonglong expoente = numero.mid(e + 1).toLongLong(&expoenteOk);
    if (!expoenteOk)
        return numero;
    if (expoente < 0)
        return QStringLiteral("0");
    return numero.startsWith(QLatin1Char('-')) ? QStringLiteral("-1e308") : QStringLiteral("1e308");
}

QString limpo(const QByteArray &bytes)
{
    const QString texto = QString::fromUtf8(bytes); // every byte that is not UTF-8 becomes U+FFFD
    QString out;
    out.reserve(texto.size());
    bool dentro = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (dentro) {
            if (c == QLatin1Char('\\') && i + 1 < texto.size()) {
                out += c;
                out += texto.at(++i);
            } else if (c.unicode() < 0x20) {
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                dentro = c != QLatin1Char('"');
                out += c;
            }
        } else if (c == QLatin1Char('"')) {
            dentro = true;
            out += c;
        } else if (c.isDigit() || c == QLatin1Char('-')) {
            qsizetype fim = i;
            while (fim < texto.size() && eNumero(texto.at(fim)))
                ++fim;
            out += numeroSao(texto.mid(i, fim - i));
            i = fim - 1;
        } else if (c.category() != QChar::Other_Control || c.isSpace()) {
            out += c;
        }
    }
    return out;
}

// Reads the cleaned text from a position on, never past its end.
class Leitor {
public:
    explicit Leitor(QString texto) : m_t(std::move(texto)) {}

    bool fim() { return salta() >= m_t.size(); }
    bool le(QLatin1Char c)
    {
        if (fim() || m_t.at(m_i) != c)
            return false;
        ++m_i;
        return true;
    }
    bool a(QLatin1Char c) { return !fim() && m_t.at(m_i) == c; }

    // The next value as its own JSON document, or nothing when it does not parse; false when
    // the text ends before the value does.
    bool valor(QJsonValue &out)
    {
        const qsizetype inicio = salta();
        const qsizetype fimValor = fimDe(inicio);
        if (fimValor < 0)
            return false;
        m_i = fimValor;
        const QString so = QLatin1Char('[') + m_t.mid(inicio, fimValor - inicio) + QLatin1Char(']');
        const QJsonDocument doc = QJsonDocument::fromJson(so.toUtf8());
        out = doc.isArray() && doc.array().size() == 1 ? doc.array().at(0) : QJsonValue(QJsonValue::Undefined);
        return true;
    }

private:
    qsizetype salta()
    {
        while (m_i < m_t.size() && m_t.at(m_i).isSpace())
            ++m_i;
        return m_i;
    }

    // Where the value that starts at `i` ends, or -1 when the text ends first.
    qsizetype fimDe(qsizetype i) const
    {
        if (i >= m_t.size())
            return -1;
        const QChar c = m_t.at(i);
        if (c != QLatin1Char('"') && c != QLatin1Char('[') && c != QLatin1Char('{')) {
            while (i < m_t.size() && !QStringLiteral(",]}").contains(m_t.at(i)) && !m_t.at(i).isSpace())
                ++i;
            return i;
        }
        int fundo = 0;
        bool dentro = false;
        for (; i < m_t.size(); ++i) {
            const QChar d = m_t.at(i);
            if (dentro) {
                if (d == QLatin1Char('\\'))
                    ++i;
                else if (d == QLatin1Char('"'))
                    dentro = false;
            } else if (d == QLatin1Char('"')) {
                dentro = true;
            } else if (d == QLatin1Char('[') || d == QLatin1Char('{')) {
                ++fundo;
            } else if (d == QLatin1Char(']') || d == QLatin1Char('}')) {
                --fundo;
            }
            if (fundo == 0 && !dentro)
                return i + 1;
        }
        return -1;
    }

    QString m_t;
    qsizetype m_i = 0;
};

// The players one by one: a record that does not parse is left out, the ones after it stay.
QJsonArray jogadores(Leitor &leitor)
{
    QJsonArray out;
    if (!leitor.le(QLatin1Char('[')) || leitor.le(QLatin1Char(']')))
        return out;
    QJsonValue registo;
    while (leitor.valor(registo)) {
        if (!registo.isUndefined())
            out.append(registo);
        if (!leitor.le(QLatin1Char(','))) {
            leitor.le(QLatin1Char(']'));
            break;
        }
    }
    return out;
}

} // namespace

QJsonObject leituraParcial(const QByteArray &bytes)
{
    const QString texto = limpo(bytes);
    const QJsonDocument inteiro = QJsonDocument::fromJson(texto.toUtf8());
    if (inteiro.isObject())
        return inteiro.object();
    QJsonObject out;
    Leitor leitor(texto);
    if (!leitor.le(QLatin1Char('{')))
        return out;
    QJsonValue chave;
    while (leitor.valor(chave) && chave.isString() && leitor.le(QLatin1Char(':'))) {
        if (chave.toString() == kJogadores && leitor.a(QLatin1Char('['))) {
            out.insert(kJogadores, jogadores(leitor));
        } else {
            QJsonValue valor;
            if (!leitor.valor(valor))
                break;
            if (!valor.isUndefined())
                out.insert(chave.toString(), valor);
        }
        if (!leitor.le(QLatin1Char(',')))
            break;
    }
    return out;
}
