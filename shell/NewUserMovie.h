#pragma once

#include "platform/Clip.h"
#include "shell/UserDados.h"

class Button;
class QGraphicsEllipseItem;
class TextInput;

// The new-player form: a name and one of the avatars. Its buttons play no sound, so that the
// child's attention stays on typing.
class NewUserMovie : public Clip {
    Q_OBJECT
public:
    static constexpr int kAvatares = 8;
    static constexpr int kMaxNome = UserDados::kMaxNome;

    explicit NewUserMovie(QGraphicsItem *parent = nullptr);

    TextInput *nome;
    Clip *imagens;
    Button *anteriorBut;
    Button *seguinteBut;
    Button *avancarBut;

private:
    void mostraAvatar(int n);
    void confirma();

    QList<QGraphicsEllipseItem *> m_pontos;
};
