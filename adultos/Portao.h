#pragma once

#include "platform/Clip.h"
#include "platform/Scheduler.h"

#include <QList>
#include <functional>

class Button;
class QGraphicsPathItem;
class TextField;

namespace adultos {

// The gate before the corner, which a five-year-old does not pass by chance: the padlock held
// for two seconds, then a number from 100 to 999 written out in words typed in digits on the
// keypad. A wrong digit sends the grown-up back to the padlock with a new number, so that
// random taps never add up.
class Portao : public Clip {
    Q_OBJECT
public:
    static constexpr int kSeguraMs = 2000;

    Portao(std::function<void()> abre, QGraphicsItem *parent = nullptr);
    ~Portao() override;

    Button *cadeado;
    QList<Button *> teclas; // the key of each digit, 0 to 9
    Button *apaga;
    TextField *instrucao;
    TextField *extenso; // the number asked, in words
    int pedido() const { return m_pedido; }
    QString escrito() const { return m_escrito; }

private:
    void comecaASegurar();
    void largaOCadeado();
    void seguraMais();
    void poeAnel(qreal fraccao);
    void pedeNumero();
    void tecla(int digito);
    void mostraEscrito();
    void recomeca();

    std::function<void()> m_abre;
    QGraphicsPathItem *m_anel;
    QList<TextField *> m_casas;
    Scheduler::Id m_tique = 0;
    qint64 m_desde = 0;
    int m_pedido = 0;
    QString m_escrito;
};

} // namespace adultos
