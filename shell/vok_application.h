#pragma once

#include "runtime/app/application.h"

namespace vok {

// The application object vok (a class named vok would hide the namespace of the same name).
// Its constructor is the create event, its destructor the destroy event; it owns the globals
// (globals.h) and the standard objects for the whole run.
class vok_application : public Application {
public:
    vok_application();
    ~vok_application() override;

    void open(const QString& commandline) override;
};

// Starts the connection that the open event will make, with the same settings, on a worker
// thread, so that the key derivation of the database file runs while the window system starts;
// the open event's connect takes it over. Call it first in main, before QApplication.
void start_database_connect();

} // namespace vok
