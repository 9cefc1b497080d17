// Velmo: the program.

#include "shell/PradovalApp.h"
#include "shell/ProgramStart.h"
#include "windowbase/PromptService.h"

int main(int argc, char** argv)
{
    // Built first and so destroyed last: the prompts and the start end before the application.
    CPradovalApp app(argc, argv);
    CPromptService prompts;
    CProgramStart start(app, prompts);
    if (!start.Start())
        return 1;
    return app.exec();
}
