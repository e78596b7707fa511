/*
 * Gives tests a game module that counts what the kit asks of it, so a test can read public
 * counters. Each level is built with two buttons, and both answer through the same call that a
 * time-out uses. Unless the facts start the clock on entry, an instruction stands first and its
 * closing starts it.
 */
#include "support/JogoDeTeste.h"

#include "platform/Button.h"
#include "shell/UserDados.h"

Descritor JogoDeTeste::descritor(int jogo)
{
    return {QString::fromLatin1(UserDados::kModulos[size_t(jogo)]), jogo, kAmostra, {0, 0, 12, 0, 0, -1, 0, 0}, 5};
}

JogoDeTeste::JogoDeTeste(QGraphicsItem *parent, int jogo) : JogoDeTeste(descritor(jogo), parent) {}

JogoDeTeste::JogoDeTeste(Descritor descritor, QGraphicsItem *parent) : JogoBase(std::move(descritor), parent)
{
    onEnter(QStringLiteral("inicio"), [this] { ++inicios; });
}

void JogoDeTeste::init()
{
    ++inits;
    JogoBase::init();
}

void JogoDeTeste::comAjuda(const QString &mensagem)
{
    // The text is captured by value because the stored help runs long after this call has
    // returned.
    setAjuda([this, mensagem] {
        ++ajudas;
        if (!mensagem.isEmpty())
            showMess(mensagem);
    });
}

void JogoDeTeste::responde(bool certo) { confirma(certo); }

void JogoDeTeste::mostraInstrucao()
{
    showMess(QStringLiteral("Instrução"), [this] { iniciaRelogio(); });
}

void JogoDeTeste::preparaNivel()
{
    ++problemas;
    certoBut = new Button(QStringLiteral("jogadores"), QStringLiteral("avancarBut"), ecra());
    certoBut->nome = QStringLiteral("right");
    certoBut->setPos(160, 500);
    certoBut->accao = [this] { responde(true); };
    erradoBut = new Button(QStringLiteral("menu"), QStringLiteral("fecharBut"), ecra());
    erradoBut->nome = QStringLiteral("wrong");
    erradoBut->setPos(320, 500);
    erradoBut->accao = [this] { responde(false); };
    // The base is named because the static `descritor` of this class hides it: a bare call would
    // build the facts of place 0 instead of reading those this game was made with.
    if (!JogoBase::descritor().relogioAoEntrar)
        mostraInstrucao();
}

// A right answer moves straight on, as a game without a continue button does.
void JogoDeTeste::confirmaCerto() { avanca(); }

void JogoDeTeste::proximoProblema() { ++problemas; }

void JogoDeTeste::tempoEsgotado() { responde(respostaPronta); }
