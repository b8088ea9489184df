#pragma once
// Launches a process on the simulated clock at a given time (seconds since the reference date),
// in en_US and UTC, with the console kept quiet: the setting the report tests and benchmark
// compare dates and texts in.

#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

inline void launchProcessAt(double referenceTime) {
    Foundation::ProcessOptions options;
    options.startReferenceTime = referenceTime;
    Foundation::Process::launch(options);
    Foundation::Console::shared().setEcho(false);
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
}
