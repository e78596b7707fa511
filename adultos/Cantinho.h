#pragma once

#include "adultos/Progresso.h"
#include "platform/Clip.h"

class Button;

namespace adultos {

class GrelhaDaCrianca;
class Portao;
class TabelaDaTurma;

// The grown-ups' corner, made by the shell in its "Adultos" screen: the gate, then the class
// table, then a child's medals; back goes from a child to the class and from the class home.
// It only reads the players' records.
class Cantinho : public Clip {
    Q_OBJECT
public:
    explicit Cantinho(QGraphicsItem *parent = nullptr);

    // Offers the corner in the options menu.
    static void instala();

    // What each state shows; none while another state is shown.
    Portao *portao = nullptr;
    TabelaDaTurma *tabela = nullptr;
    GrelhaDaCrianca *grelha = nullptr;
    Button *relatorio = nullptr;
    // Where the reports go; the user's Documents folder unless a test says otherwise.
    static inline QString pastaDosRelatorios;

private:
    void novoConteudo();
    void entraTurma();
    void entraCrianca();
    void escreveRelatorio();

    QGraphicsObject *m_conteudo = nullptr;
    NiveisAbertos m_abertos{};
    int m_crianca = 0;
    qreal m_topoDaTabela = 0; // the class table's scroll, kept while a child's medals are shown
};

} // namespace adultos
