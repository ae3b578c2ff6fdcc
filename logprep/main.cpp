#include "desktop/application.h"
#include "logprep/formatter_window.h"

int main(int argc, char** argv) {
  desktop::Application application(argc, argv);
  logprep::TForm1 Form1;
  return application.Run(Form1);
}
