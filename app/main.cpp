#include "app/CommandLine.h"
#include "app/Kolmexa4App.h"

#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(Kolmexa4App);

int main(int argc, char** argv)
{
    // Answered before the toolkit starts: no display is needed, no window opens and the
    // settings are neither read nor written.
    const CommandLineAnswer answer = AnswerCommandLine(argc, argv, stdout, stderr);
    if (answer.ends)
        return answer.status;
    return wxEntry(argc, argv);
}
