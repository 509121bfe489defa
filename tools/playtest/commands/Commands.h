/*
 * Declares one function per playtest command. They share one signature, taking the Options and
 * giving back a bool, so a caller can run any of them in the same way and read the result alike.
 */
#pragma once

#include "playtest/Options.h"

// Each returns whether it succeeded.

bool RunList(const Options& options);
bool RunContent(const Options& options);
bool RunLevel(const Options& options);
bool RunStory(const Options& options);
bool RunMonkey(const Options& options);
bool RunShot(const Options& options);
bool RunSheet(const Options& options);
bool RunSound(const Options& options);
bool RunBench(const Options& options);
bool RunBudget(const Options& options);
bool RunReference(const Options& options);
bool RunTour(const Options& options);
bool RunKills(const Options& options);
bool RunLoads(const Options& options);
bool RunResume(const Options& options);
