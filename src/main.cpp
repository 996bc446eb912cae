// The program's entry point: it hands over to Startup::Main.
#include "app/Startup.h"

int main(int argc, char** argv) {
    return Startup::Main(argc, argv);
}
