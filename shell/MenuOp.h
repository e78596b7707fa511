#pragma once

#include "platform/Clip.h"

class BotaoGeral;
class Button;
class OpcaoGeral;

// The options menu of the home screen: language, music, and the way to the supporters page.
class MenuOp : public Clip {
    Q_OBJECT
public:
    static constexpr int kEspera = 8; // the frame where the opening ends and the menu waits

    explicit MenuOp(QGraphicsItem *parent = nullptr);

    Clip *painel;
    Button *backBut;
    OpcaoGeral *idiomas;
    OpcaoGeral *somOnOff;
    BotaoGeral *apoios;
    BotaoGeral *adultos;

    void abre();
    void fecha();
    bool aberto() const { return isVisible(); }

private:
    // The buttons drawn without words, named for a screen reader in the language in use.
    void nomeia();
    void arrumaUltimaLinha();
    void mudaIdioma();
    void mudaSom();
    void abreApoios();
    void abreAdultos();
    Button *m_fundo;
};
