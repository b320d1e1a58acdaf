// veskar: the service and programming program.
#include <QApplication>
#include <QGuiApplication>

#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/startup_probe.h"
#include "toolkit/install.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Built after the application and so destroyed before it, but only after ResetForms has run.
    const toolkit::Installation installation;

    veskar::DefineProgramForms();
    veskar::MainWindow& main = veskar::frmMainMen();
    // Naming main as the context object ends the connection with the window, so the lambda cannot
    // be called on a destroyed one.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &main,
                     [&main](QSessionManager&) { main.SessionEnding(); });
    veskar::WatchStartupForProbe(main);
    main.Show();
    const int exitCode = QApplication::exec();
    veskar::ResetForms();  // the windows go before the application
    return exitCode;
}
