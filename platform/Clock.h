#pragma once
// The original's clock, yielding, beep and random-number statements, each through its seam.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>

namespace platform {

QDateTime Now();
QDate Date();
QTime Time();
// The multimedia clock in milliseconds; wraps at 2^32.
std::uint32_t timeGetTime();
void DoEvents();
void Beep();
void Randomize();
// A double in [0, 1).
double Rnd();
// Randomize, then the whole part of range * Rnd as digits: the number a new record's key box
// shows until the store gives the record its key.
QString drawKeyNumber(double range);

// Waits until the multimedia clock has advanced by more than ms, the difference taken modulo
// 2^32 (so a wrap of the clock does not end or stretch the wait). It only polls the clock: the
// timed boxes let the message loop run themselves, once per step.
void Wait(std::uint32_t ms);

}  // namespace platform
