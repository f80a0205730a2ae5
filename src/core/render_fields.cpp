/*
 * Enters each member of RenderState in the field registry under render: first the camera and view
 * values, then the background arrays, and last the wrap anchor. The order is that of the struct.
 */
#include "core/field_registry.h"

namespace tamaruke {

void register_render_fields(FieldRegistry& r) {
  TAMARUKE_FIELD(r, render, camera_x);
  TAMARUKE_FIELD(r, render, camera_y);
  TAMARUKE_FIELD(r, render, autoscroll_x);
  TAMARUKE_FIELD(r, render, view_col);
  TAMARUKE_FIELD(r, render, view_row);
  TAMARUKE_FIELD(r, render, view_col16);
  TAMARUKE_FIELD(r, render, view_col32);
  TAMARUKE_FIELD(r, render, view_row16);
  // Each of these layers is an array of 15 column positions; the letters skip i.
  TAMARUKE_FIELD(r, render, col_a);
  TAMARUKE_FIELD(r, render, col_b);
  TAMARUKE_FIELD(r, render, col_c);
  TAMARUKE_FIELD(r, render, col_d);
  TAMARUKE_FIELD(r, render, col_e);
  TAMARUKE_FIELD(r, render, col_f);
  TAMARUKE_FIELD(r, render, col_g);
  TAMARUKE_FIELD(r, render, col_h);
  TAMARUKE_FIELD(r, render, col_j);
  TAMARUKE_FIELD(r, render, col_k);
  // The three cloud arrays share an index, so entry 4 of each belongs to the same cloud.
  TAMARUKE_FIELD(r, render, cloud_x);
  TAMARUKE_FIELD(r, render, cloud_y);
  TAMARUKE_FIELD(r, render, cloud_frame);
  TAMARUKE_FIELD(r, render, bg_anchor_x);
}

}  // namespace tamaruke
