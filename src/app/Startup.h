// Start-up: from the process entry to the running event loop.
#pragma once

namespace Startup {

// Runs the program and returns its exit code.
int Main(int argc, char** argv);

// The steps of Main, in order.
void EarlyStartup(int& argc, char** argv);
void InitFileTypes();
void NewAppInstance(int& argc, char** argv);
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

// Tears down what start-up made; after Main or in tests.
void Shutdown();

}  // namespace Startup
