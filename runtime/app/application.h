#pragma once

#include <QColor>
#include <QString>

namespace vok {

// The platform's application object. A program derives its own, whose constructor is the create
// event (give the standard objects fresh values, set the name) and whose destructor is the
// destroy event; run_application then runs its open event and the event loop.
class Application {
public:
    virtual ~Application();

    // The open event; `commandline` holds the arguments after the program name.
    virtual void open(const QString& commandline) = 0;

    QString appName() const { return m_appName; }
    // The face of windows and buttons; invalid leaves the desktop's own.
    QColor faceColor() const { return m_faceColor; }

protected:
    void setAppName(const QString& name) { m_appName = name; }
    void setFaceColor(const QColor& color) { m_faceColor = color; }

private:
    QString m_appName;
    QColor m_faceColor;
};

// The program's set-up in the QApplication that exists, as run_application makes it: the font
// substitutions, the colour scheme of the application's face colour and Qt's own Korean texts.
// A program that shows the application's windows without running it (a benchmark) calls this.
void install_application_setup(const Application& application);

// Runs `application` in the QApplication that exists: its set-up (install_application_setup),
// its open event, then, while any window is open, the event loop. Returns the exit status: 0
// when the last window closes, or the status given to halt_application.
int run_application(Application& application, int argc, char** argv);

// Ends the program with `status`: at once when the event loop runs, else as soon as the current
// event has returned. No close event runs.
void halt_application(int status = 0);

// Whether halt_application was called in this run, and with which status (for tests).
bool application_halted();
int application_exit_status();
// Forgets an earlier halt (for tests that run the application object more than once).
void reset_application_state();

} // namespace vok
