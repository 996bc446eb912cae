#include "app/Vektrano.h"

void Vektrano::BerechneWerte() {}
