#pragma once

#include <GL/glew.h>

#include "platform/glut/display_mode.h"
#include "platform/glut/error_box.h"
#include "platform/glut/frame_store.h"

namespace platform::glut {

// Draws the 320 x 200 frame scaled into the window, pixel for pixel (nearest neighbour), and
// the error box over it. Where the driver offers framebuffer objects the frame sits in one
// at its own size and is blitted to the window; without them it is a textured quad.
// Main thread only, with the window's GL context current.
class FrameRenderer {
 public:
  FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;
  ~FrameRenderer();

  void upload(const RgbFrame& frame);
  // Black outside `picture`; the box, if any, on top. Does not swap buffers.
  void draw(int window_width, int window_height, const PixelRect& picture, const ErrorBox* box);

  bool uses_framebuffer_object() const { return framebuffer_ != 0; }

 private:
  void blit_frame(int window_height, const PixelRect& picture) const;
  void draw_textured_quad(GLuint texture, const PixelRect& where) const;

  GLuint frame_texture_ = 0;
  GLuint box_texture_ = 0;
  GLuint framebuffer_ = 0;
};

}  // namespace platform::glut
