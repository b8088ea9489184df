// The precompiled-header targets compile this file only to own their precompiled headers.
