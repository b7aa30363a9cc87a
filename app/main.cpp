#include "app/Kolmexa4App.h"

wxIMPLEMENT_APP(Kolmexa4App);
