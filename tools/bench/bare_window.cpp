// The floor for the game's cost while it waits: a freeglut window that only waits for events.
// It draws once when shown and never again unless the server asks.

#include <GL/freeglut.h>

namespace {

void draw() {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowSize(640, 400);
  glutCreateWindow("Bare window");
  glutDisplayFunc(draw);
  // Not black, so that the benchmark sees when the window has been drawn.
  glClearColor(0.0F, 0.67F, 0.67F, 1.0F);
  glutMainLoop();
  return 0;
}
