#pragma once
// Reference-date seconds of UTC wall times around Berlin's spring clock change, written out so a
// test reads like a calendar.

constexpr double spring29Noon = 764938800;   // 2025-03-29 11:00 UTC (12:00 CET)
constexpr double spring30At0830 = 765009000; // 2025-03-30 06:30 UTC (08:30 CEST)
constexpr double spring31At0830 = 765095400; // 2025-03-31 06:30 UTC
