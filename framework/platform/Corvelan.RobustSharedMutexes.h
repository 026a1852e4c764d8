#pragma once

#include <QStringList>

// Makes the process-shared mutexes of this program robust, so that the embedded
// engine's lock table survives a program killed while it held it (see the source).
// The program's executable must export the functions (the link options of
// framework_db do it for every program that links it).
namespace RobustSharedMutexes {

// The C library's functions this program defines in their place.
const QStringList& FunctionNames();
// Whether every library of the process, the engine's included, calls the
// definitions here.
bool Active();
// How many times this program took over a mutex whose owner had died.
int Recoveries();

} // namespace RobustSharedMutexes
