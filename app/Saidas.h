#pragma once

class Stage;

// The ways a desktop session ends the app other than its window's close button, each taken as
// that close, so that the progress is saved first: SIGTERM, SIGINT and SIGHUP (a terminal or a
// session going away), a quit that does not come through the window, the display's connection
// breaking, whether Qt notices it first or a write to its socket does (SIGPIPE). SIGQUIT keeps
// its core dump: it is how a hung app is taken apart.
namespace Saidas {

// From the very start, so that a signal arriving during start-up is taken up once the window
// exists.
void apanhaSinais();
// Once the window exists: from then on every way out closes it.
void fechamJanela(Stage &stage);

} // namespace Saidas
