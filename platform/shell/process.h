// Running a program found on PATH from an argument array, never through a shell.
#pragma once

#include <string>
#include <vector>

// Runs argv[0] with input on its standard input and waits for it. With output given,
// its standard output is collected there and its standard error discarded; otherwise
// both are the caller's. Returns the exit status (128 + signal when killed), or -1
// with errno set when the program could not be started.
int RunProgram(const std::vector<std::string>& argv, const std::string& input,
               std::string* output = nullptr);
