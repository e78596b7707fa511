#pragma once

#include "kit/JogoBase.h"
#include "treasure/Regras.h"

#include <QPoint>
#include <optional>

class TextField;

namespace treasure {

class CaixaDeResposta;
class Quadricula;

// The treasure hunt: a pirate, a treasure and lost stars on a grid, all about the number of
// squares walked up, down, left and right. Each problem builds a fresh grid in the state of its
// level's kind; every answer, right or wrong, is followed by a new problem.
class ProcurarTesouro : public JogoBase {
    Q_OBJECT
public:
    static inline const QPointF kSitioTabuleiro{240, 378};

    explicit ProcurarTesouro(QGraphicsItem *parent = nullptr);

    Tesouro::Nivel nivel{};
    int ladoGrelha = 4;
    Clip *tabuleiro = nullptr;
    QList<QList<Quadricula *>> quadriculas; // by column, then row
    QList<QPoint> jogadasDoNivel;            // each problem's treasure (or clue) square
    QPoint tesouroLoc;
    QPoint pirataLoc;
    QPoint pirataLoc2;
    int distMin = -1;
    int dist = -1;
    int nSteps = 0;
    QList<QPoint> listaRespostas;
    QList<QPoint> listaCertos;
    QList<Quadricula *> quadComPa;
    Clip *DistCounter = nullptr;
    TextField *Contador = nullptr;
    CaixaDeResposta *Resposta = nullptr;
    Clip *balao = nullptr;
    TextField *textoPirata = nullptr;

    void setNivel(int k) override;
    Quadricula *quadricula(QPoint q) const { return quadriculas[q.x()][q.y()]; }
    // Builds a fresh grid of ladoGrelha squares a side, centred on the board.
    void constroiTabuleiro();
    void setMensagemPirata(const QString &texto);
    // Kind A: the pirate steps onto a square next to him.
    void movePirata(QPoint para);
    // Kind B: the child's distance, from the number window.
    void escolheDistancia(int v);
    // Kind C: a square's star on or off; kind D: its shovel.
    void marcaEstrela(QPoint q);
    void escolher(Quadricula *q);
    void showHelp();
    void validarAccao() override;

protected:
    void preparaNivel() override;
    void proximoProblema() override;
    QPointF posicaoRelogio() const override { return {64, 660}; }

private:
    void entraCaminho();
    void entraDistancia();
    void entraQuadriculas();
    void entraTesouro();
    void instrucao(const QString &texto, std::function<void()> depois = {});
    void ajudaComo(const QString &texto, std::function<void()> depois = {});
    void poePirata(QPoint aqui);
    void julgaCaminho();
    void julgaDistancia();
    void deslocaPirata(int passo, int espera);
    void julgaEstrelas();
    void mensagemFinal(const QString &texto, bool marcaSeguinte);
    void abreJanelaDeNumeros();
    void ligaOk(bool liga);
    static QString mensagem(const QList<int> &textos);
    static QString falaDoPirata(bool certo);
    bool primeiro() const { return jogadasDoNivel.size() <= 1; }

    std::optional<Tesouro::Caminhada> m_caminhada;
    std::function<void()> m_ajuda;
};

} // namespace treasure
