#include "fractions/FraccesChocolate.h"

#include "fractions/Caixas.h"
#include "fractions/PainelDeFraccoes.h"
#include "fractions/Registo.h"
#include "kit/Relogio.h"
#include "pieces/Funcoes.h"
#include "platform/Button.h"

namespace fractions {

namespace {
constexpr qreal kYBotoes = 680;
const QPointF kSitioOk(150, kYBotoes);
const QPointF kSitioAvancar(330, kYBotoes);
const QPointF kSitioRelogio(430, kYBotoes);
// Judging points at next on the first problem of the levels that teach a kind of problem.
constexpr int kUltimoNivelComGuia = 9;
const QString kErrados = QStringLiteral("errados");
const QPointF kSitioToalha(0, 440);
constexpr qreal kZErrados = 40; // over the pieces, under any window
} // namespace

FraccesChocolate::FraccesChocolate(QGraphicsItem *parent) : JogoBase(fractions::descritor(), parent)
{
    setAjuda([this] {
        if (m_ajuda)
            m_ajuda();
    });
}

void FraccesChocolate::setNivel(int k)
{
    JogoBase::setNivel(k);
    nivel = niveis().value(k - 1);
    m_ajuda = nullptr;
}

void FraccesChocolate::preparaNivel()
{
    transicao();
    Clip *ecra = this->ecra();
    // The tablecloth the cakes stand on, under the app's sky: smaller than the screen, it is drawn
    // once and copied, not drawn again at every frame.
    auto *toalha = new Clip(ecra);
    toalha->setLook(kArte, QStringLiteral("toalha"));
    toalha->setPos(kSitioToalha);
    toalha->setAcceptedMouseButtons(Qt::NoButton);
    ilustracoes = new Clip(ecra);
    ilustracoes->setPos(nivel.enredo == Enredo::E ? kSitioCorrespondencia : kSitioIlustracoes);
    ilustracoes->setAcceptedMouseButtons(Qt::NoButton);
    conta = new PainelDeFraccoes(this, ecra);
    conta->setPos(kSitioConta);
    poeBotoes(kSitioOk, kSitioAvancar);
    conta->novoProblema();
}

QPointF FraccesChocolate::posicaoRelogio() const { return kSitioRelogio; }

void FraccesChocolate::proximoProblema()
{
    apagaErrados();
    transicao();
    mostraAtrasEAjuda();
    conta->novoProblema();
}

void FraccesChocolate::instrucao(const QString &texto, std::function<void()> accaoGeral, bool mostraJa)
{
    m_ajuda = [this, texto, accaoGeral] { showMess(texto, accaoGeral); };
    if (mostraJa)
        m_ajuda();
}

void FraccesChocolate::validarAccao()
{
    if (problemaJulgado() || !conta)
        return;
    Funcoes::enableBut(okButInst, false);
    if (relogio)
        relogio->stopCrono();
    mostraSoAtras();
    conta->getOkFlag();
}

void FraccesChocolate::terminaJulgamento(bool certo, const QList<QPointF> &errados)
{
    if (!julga(certo))
        return;
    sinalizaErrado(errados);
    Funcoes::enableBut(avancarBut, true);
    if (conta->primeiroProblema() && nivelEmJogo <= kUltimoNivelComGuia)
        chamaAtencaoAqui(avancarBut);
}

QPointF FraccesChocolate::naVista(const QGraphicsItem *item, QPointF ponto) const { return mapFromItem(item, ponto); }

void FraccesChocolate::sinalizaErrado(const QList<QPointF> &posicoes)
{
    apagaErrados();
    if (posicoes.isEmpty())
        return;
    // On the play screen, so that the marks go with it when the level is left.
    auto *camada = new Clip(ecra());
    setName(camada, kErrados);
    camada->setZValue(kZErrados);
    camada->setAcceptedMouseButtons(Qt::NoButton);
    for (QPointF p : posicoes) {
        auto *marca = new Clip(camada);
        marca->setLook(kArte, QStringLiteral("errado"));
        marca->setPos(camada->mapFromItem(this, p));
        marca->setAcceptedMouseButtons(Qt::NoButton);
    }
}

void FraccesChocolate::apagaErrados()
{
    while (QGraphicsItem *camada = ecra() ? ecra()->child(kErrados) : nullptr)
        discard(camada);
}

} // namespace fractions
