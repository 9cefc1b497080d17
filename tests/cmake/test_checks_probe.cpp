// A program with the checks every test program makes as it starts
// (tests/TestProgramChecks.cpp), for the tests that they refuse what they
// should: it only starts the application (under the font set-up given).

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}
