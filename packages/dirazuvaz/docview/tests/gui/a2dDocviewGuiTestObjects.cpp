// The shared test objects, built into the GUI test program as well.
#include "../a2dDocviewTestObjects.cpp"
