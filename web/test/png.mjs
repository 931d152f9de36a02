// Reads the PNG files that zentavo-cli render writes and the page
// downloads (indexed colour of 1, 2, 4 or 8 bits, 8-bit RGB or RGBA; not
// interlaced) into RGBA bytes, as a canvas's getImageData gives them, with
// the header's bit depth and colour type.
import zlib from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

export function decodePng(file) {
  const signature = '89504e470d0a1a0a';
  if (file.subarray(0, 8).toString('hex') !== signature) throw new Error('not a PNG file');
  let width = 0, height = 0, channels = 0, depth = 0, colorType = 0;
  let palette = null;
  const data = [];
  for (let at = 8; at < file.length;) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      colorType = body[9];
      const interlace = body[12];
      const indexed = colorType === 3 && [1, 2, 4, 8].includes(depth);
      if (!(indexed || (depth === 8 && (colorType === 2 || colorType === 6))) || interlace !== 0) {
        throw new Error(`unsupported PNG: depth ${depth}, colour ${colorType}, interlace ${interlace}`);
      }
      channels = colorType === 2 ? 3 : colorType === 6 ? 4 : 1;
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  if (colorType === 3 && !palette) throw new Error('an indexed PNG without its palette');
  const raw = zlib.inflateSync(Buffer.concat(data));
  // Filters work on bytes; the left neighbour is a whole pixel back, or one
  // byte back where a pixel takes less than a byte.
  const stride = Math.ceil((width * channels * depth) / 8);
  const unit = Math.max(1, (channels * depth) / 8);
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= unit ? row[i - unit] : 0;
      const corner = i >= unit ? up[i - unit] : 0;
      let v = src[i];
      if (filter === 1) v += left;
      else if (filter === 2) v += up[i];
      else if (filter === 3) v += (left + up[i]) >> 1;
      else if (filter === 4) v += paeth(left, up[i], corner);
      else if (filter !== 0) throw new Error(`bad PNG filter ${filter}`);
      row[i] = v & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  if (colorType === 3) {
    const perByte = 8 / depth;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const byte = rows[y * stride + Math.floor(x / perByte)];
        const shift = 8 - depth * (1 + (x % perByte));
        const index = (byte >> shift) & ((1 << depth) - 1);
        if (3 * index + 2 >= palette.length) throw new Error(`index ${index} past the palette`);
        const p = y * width + x;
        palette.copy(rgba, p * 4, 3 * index, 3 * index + 3);
        rgba[p * 4 + 3] = 255;
      }
    }
    return {width, height, depth, colorType, rgba};
  }
  for (let p = 0; p < width * height; ++p) {
    rgba[p * 4] = rows[p * channels];
    rgba[p * 4 + 1] = rows[p * channels + 1];
    rgba[p * 4 + 2] = rows[p * channels + 2];
    rgba[p * 4 + 3] = channels === 4 ? rows[p * channels + 3] : 255;
  }
  return {width, height, depth, colorType, rgba};
}
