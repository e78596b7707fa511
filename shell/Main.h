#pragma once

#include "platform/Clip.h"
#include "shell/UserDados.h"

#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

struct Carga;
class Modulo;
class Stage;
class Store;
class TextField;
class TopBar;
class Transicao;
class UsersMenu;

// One step of the way back: the view that was shown and the state it returns to.
struct Passo {
    QPointer<Clip> view;
    QString label;
};

struct GameFile {
    QString nome;
    bool enabled;
};

// The shell's main view, made once at start-up: it holds the app's shared state, loads and
// saves the players, and its states are the shell's screens.
class Main : public Clip {
    Q_OBJECT
public:
    // Plays the maker's logo while the store is read away from the screen; the home screen
    // follows once both are done.
    Main(Store *store, Stage *stage);
    ~Main() override;

    static inline const int largura = 480;
    static inline const int altura = 800;
    static inline const QString versao = QStringLiteral("1.04");
    static inline QString idioma = QStringLiteral("pt");
    static inline bool som = true;
    static inline std::vector<UserDados> listaUsers;
    static inline int userSelected = 0;
    static inline QList<GameFile> GamesFiles;
    static inline int GameNumb = 0;
    static inline QList<Passo> caminho;
    static inline Transicao *TransicaoMc = nullptr;
    static inline QRect screenSize;
    static inline Store *saveDataObject = nullptr;
    static inline Main *mainMovie = nullptr;
    // Makes the grown-ups' corner in the screen given. The app sets it, since the corner reads
    // the games' own figures, which the shell does not know; the options menu offers the corner
    // only when it is set.
    static inline std::function<void(QGraphicsObject *ecra)> cantoDosAdultos;

    // Saves the players without making the screen wait: the records are taken as they are now
    // and written on the writer's thread, each save after the one before.
    static void saveData();
    // Saves them before returning, once every save given before has reached the disk: for a
    // close, after which nothing else runs.
    static void saveDataNow();
    // The players, the language and the sound, in the form the store keeps them.
    static void poeDados(Store &store);
    // Takes the players, language and sound from the store, mending what it must; true when
    // something was mended, and then the file as it was is kept aside at the next save.
    static bool loadData();
    // The language code saved in the store, or the default "pt" when none is.
    static QString idiomaGuardado(const Store &store);
    void onCloseApplication();
    // One step back along the path: the back button, the device's back key, the result screen.
    static void backStep();
    static void tocaTransicao();

    std::array<QPointer<Modulo>, UserDados::kJogos> loaders{};
    TopBar *BarraCima = nullptr;
    QGraphicsObject *GameParent;
    UsersMenu *UsersMenuInst = nullptr;
    TextField *texto = nullptr;
    Clip *apoiosImg = nullptr;
    Clip *LumeraMovieInst = nullptr;
    Transicao *transicao;

private:
    void tomaCarga(Carga carga);
    void defineEstados();
    void novoEcra();
    void entraInit();
    void entraHome();
    void entraApoios();
    void entraJogar();
    void iniciaJogo();

    Clip *m_fundo;
    QGraphicsObject *m_ecra = nullptr; // what the current shell screen shows, rebuilt on entry
    Scheduler::Id m_carga = 0;         // a module being loaded
    bool m_comDados = false;           // the players are in
    bool m_logoVisto = false;          // the logo has handed over
};
