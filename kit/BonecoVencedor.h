#pragma once

#include "platform/Clip.h"

// The selected player's avatar, shown by the result screen in its frame.
class BonecoVencedor : public Clip {
    Q_OBJECT
public:
    static constexpr int kAvatares = 8;

    explicit BonecoVencedor(QGraphicsItem *parent = nullptr);

    // The state that shows the avatar number `foto`: the guest and unknown numbers show the first.
    static int estadoPara(const QString &foto);
};
