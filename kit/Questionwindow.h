#pragma once

#include "shell/AlertMovie.h"

#include <functional>

// A question asked in the middle of play ("Do you really want to quit?"): the shell's yes-or-no
// window with a confirm button of its own. Confirming runs the action and closes; going back, or
// a touch outside, only closes. Without an action the window only offers the way back.
class Questionwindow : public AlertMovie {
    Q_OBJECT
public:
    // `html` stands as given: escape whatever does not come from the app's own texts.
    explicit Questionwindow(const QString &html, std::function<void()> fAccao = {}, QGraphicsItem *parent = nullptr);
};
