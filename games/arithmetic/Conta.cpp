/*
 * Lays out one sentence as a row of boxes, hides the terms to be found and checks what is put in
 * them. The constructor makes one box per flag, and mudaConta loads each problem into these same
 * boxes, keeping the right numbers in valores. A hidden box opens the number window through
 * escolhe, whose callback fills the box, updates the picture and reports whether the sentence is
 * complete. getValorLogico compares the boxes with valores, so mudaConta must have run first.
 */
#include "arithmetic/Conta.h"

#include "arithmetic/ilustracoes/Ilustracao.h"
#include "arithmetic/ilustracoes/Sinal.h"
#include "arithmetic/JogoAritmetico.h"
#include "arithmetic/Regras.h"
#include "kit/NumberMovie.h"
#include "kit/NumbOpWind.h"
#include "pieces/Funcoes.h"
#include "pieces/Textos.h"
#include "platform/Button.h"

#include <algorithm>

namespace arithmetic {

namespace {
constexpr qreal kEscalaLinha = 0.9;
constexpr qreal kYResto = 130;
}

// A sign that is unknown, or is "igual", falls back to "mais". Only the length of editFlags
// matters here, and it must be at least three, because dispoe reads the first three boxes.
Conta::Conta(const QString &sinal_, const QList<bool> &editFlags, JogoAritmetico *jogo, QGraphicsItem *parent)
    : Clip(parent), sinal(Sinal::tipos.contains(sinal_) && sinal_ != QStringLiteral("igual") ? sinal_ : QStringLiteral("mais")),
      m_jogo(jogo), m_sinal(new Sinal(sinal, this)), m_igual(new Sinal(QStringLiteral("igual"), this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    for (int i = 0; i < editFlags.size(); ++i) {
        auto *box = new NumberMovie(-1, true, {}, {}, this);
        box->ordem = i;
        num_mcs << box;
    }
    if (sinal == QStringLiteral("dividir") && num_mcs.size() == 4) {
        for (int i = 0; i < 3; ++i) {
            num_mcs[i]->setTexto2(QString());
            num_mcs[i]->setTexto3(Textos::txtsDiv.value(i));
        }
        num_mcs[3]->setTexto3(Textos::txtsDiv.value(3));
        num_mcs[3]->setTexto2(Textos::txtsDiv.value(4));
    }
    dispoe();
}

QList<int> Conta::getResultado(int a, int b) const { return Aritmetica::getResultado(sinal, a, b); }

// The row box, sign, box, "=", box at 0.9, from left to right without gaps, centred; the
// remainder below the "=" at full size.
void Conta::dispoe()
{
    const QList<QGraphicsItem *> linha{num_mcs[0], m_sinal, num_mcs[1], m_igual, num_mcs[2]};
    auto largura = [](QGraphicsItem *item) {
        auto *box = dynamic_cast<NumberMovie *>(item);
        return (box ? box->lado() : item->boundingRect().width()) * kEscalaLinha;
    };
    qreal total = 0;
    for (QGraphicsItem *item : linha)
        total += largura(item);
    // Each item is placed by its centre, half its scaled width further on. With scaled widths 90,
    // 40, 90, 40 and 90 the total is 350: x starts at -175 and the first box sits at -130.
    qreal x = -total / 2;
    for (QGraphicsItem *item : linha) {
        item->setScale(kEscalaLinha);
        item->setPos(x + largura(item) / 2, 0);
        x += largura(item);
    }
    if (num_mcs.size() == 4)
        num_mcs[3]->setPos(m_igual->x(), kYResto);
}

void Conta::mudaConta(int a, int b, const QList<bool> &editFlags)
{
    valores = Aritmetica::valores(sinal, a, b);
    if (m_jogo->ilustracao)
        m_jogo->ilustracao->setNewIlustracao(valores, editFlags);
    butEditaveis.clear();
    m_escolhas = QList<QList<int>>(num_mcs.size());
    for (int i = 0; i < num_mcs.size(); ++i) {
        NumberMovie *box = num_mcs[i];
        const bool escondido = editFlags.value(i);
        box->configNum(escondido ? -1 : valores.value(i), escondido);
        // A box hidden in the last problem may be a shown one now, so its old action has to go
        // before the continue below.
        box->accao = nullptr;
        if (!escondido)
            continue;
        butEditaveis << box->but;
        butEditavel = box->but;
        // Drawn once per problem, so that reopening a box offers the same numbers.
        m_escolhas[i] = Funcoes::obtemEscolhas(valores.value(i));
        box->accao = [this, i] { escolhe(i); };
    }
    dispoe();
    if (primeiroProblema())
        for (Button *b : std::as_const(butEditaveis))
            m_jogo->chamaAtencaoAqui(b);
}

bool Conta::primeiroProblema() const { return m_jogo->primeiroProblemaDoNivel(1); }

void Conta::escolhe(int i)
{
    NumbOpWind::abreSob(num_mcs[i], m_escolhas.value(i), m_jogo, [this, i](int v) {
        num_mcs[i]->setNewValor(v);
        if (m_jogo->ilustracao)
            m_jogo->ilustracao->mudaNumero(v, i);
        // A hidden box holds -1 until a number is chosen for it.
        const bool completa = std::none_of(num_mcs.begin(), num_mcs.end(), [](NumberMovie *b) { return b->valor == -1; });
        m_jogo->permiteConfirmar(completa);
        if (primeiroProblema())
            m_jogo->chamaAtencaoAqui(m_jogo->okButInst);
    });
}

bool Conta::getValorLogico() const
{
    for (int i = 0; i < valores.size(); ++i)
        if (i >= num_mcs.size() || num_mcs[i]->valor != valores[i])
            return false;
    return true;
}

} // namespace arithmetic
