/*
 * Keeps the frame in a texture that lasts as long as the renderer, and draws it either by a
 * framebuffer blit or as a textured quad. The constructor makes that choice once, and a
 * framebuffer_ of 0 stands for the quad. The texture stays attached to the framebuffer, so
 * upload() serves both ways without further steps. draw() clears the window, puts the frame down
 * and then covers it with the box, whose texture is filled anew each time.
 */
#include "platform/glut/frame_renderer.h"

#include <vector>

namespace platform::glut {
namespace {

GLuint make_texture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps; with only level 0 loaded the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Black until the first upload; upload() replaces pixels only, so the storage must exist by
  // then.
  const std::vector<std::uint8_t> black(static_cast<std::size_t>(width * height) * 3, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, black.data());
  return texture;
}

// Loads the GL entry points; true when framebuffer objects are among them.
bool load_framebuffer_objects() {
  return glewInit() == GLEW_OK && (GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object);
}

}  // namespace

FrameRenderer::FrameRenderer() {
  // Pixel rows are packed without padding, while the default alignment of 4 expects each row to
  // start at a multiple of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  frame_texture_ = make_texture(screen_width, screen_height);
  // Only a name for now: the size is known once there is a box to draw.
  glGenTextures(1, &box_texture_);
  if (!load_framebuffer_objects()) return;
  glGenFramebuffers(1, &framebuffer_);
  // Bound for reading only, so drawing still goes to the window.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame_texture_,
                         0);
  const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // An incomplete framebuffer cannot be blitted from, so drawing falls back to the quad.
  if (!complete) {
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
  }
}

FrameRenderer::~FrameRenderer() {
  // The test also keeps the call from being made where GLEW has not loaded this entry point.
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &box_texture_);
  glDeleteTextures(1, &frame_texture_);
}

void FrameRenderer::upload(const RgbFrame& frame) {
  glBindTexture(GL_TEXTURE_2D, frame_texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, screen_width, screen_height, GL_RGB, GL_UNSIGNED_BYTE,
                  frame.data());
}

void FrameRenderer::draw(int window_width, int window_height, const PixelRect& picture,
                         const ErrorBox* box) {
  glViewport(0, 0, window_width, window_height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Window pixels, the top left corner at (0, 0), as the frame and the box count them.
  glOrtho(0, window_width, window_height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  if (framebuffer_ != 0) {
    blit_frame(window_height, picture);
  } else {
    draw_textured_quad(frame_texture_, picture);
  }
  if (box == nullptr) return;
  glBindTexture(GL_TEXTURE_2D, box_texture_);
  // Set here because the constructor gave this texture no parameters.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Allocates storage afresh, as boxes differ in size.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, box->area().width, box->area().height, 0, GL_RGB,
               GL_UNSIGNED_BYTE, box->pixels().data());
  draw_textured_quad(box_texture_, box->area());
}

void FrameRenderer::blit_frame(int window_height, const PixelRect& picture) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The frame's first row is the top one, so the blit turns it upside down onto the window,
  // whose rows count from the bottom.
  const int top = window_height - picture.y;
  // In a window 1024 high, a picture at y 112 and 800 high gives top 912 and bottom 112.
  const int bottom = top - picture.height;
  glBlitFramebuffer(0, 0, screen_width, screen_height, picture.x, top, picture.x + picture.width,
                    bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void FrameRenderer::draw_textured_quad(GLuint texture, const PixelRect& where) const {
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Texels replace the current colour instead of being multiplied by it.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  const auto left = static_cast<GLfloat>(where.x);
  const auto top = static_cast<GLfloat>(where.y);
  const auto right = static_cast<GLfloat>(where.x + where.width);
  const auto bottom = static_cast<GLfloat>(where.y + where.height);
  glBegin(GL_QUADS);
  // The first row uploaded lies at texture coordinate 0, and the projection's y runs downwards, so
  // top meets top without a flip.
  glTexCoord2f(0, 0);
  glVertex2f(left, top);
  glTexCoord2f(1, 0);
  glVertex2f(right, top);
  glTexCoord2f(1, 1);
  glVertex2f(right, bottom);
  glTexCoord2f(0, 1);
  glVertex2f(left, bottom);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

}  // namespace platform::glut
