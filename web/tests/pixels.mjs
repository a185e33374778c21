// Compares two PNG pictures pixel by pixel in a browser page, which decodes them exactly: how
// many pixels differ by more than `tolerance` in some channel, where, and a picture of them.
export async function ComparePictures(page, shown, wanted, tolerance) {
  return page.evaluate(
    async ({ shown, wanted, tolerance }) => {
      const decode = async (base64) => {
        const bitmap = await createImageBitmap(
          await (await fetch(`data:image/png;base64,${base64}`)).blob(),
          { colorSpaceConversion: "none", premultiplyAlpha: "none" });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [a, b] = await Promise.all([decode(shown), decode(wanted)]);
      if (a.width !== b.width || a.height !== b.height) {
        return { size: [a.width, a.height, b.width, b.height] };
      }
      const marks = new OffscreenCanvas(a.width, a.height);
      const context = marks.getContext("2d");
      const out = context.createImageData(a.width, a.height);
      let differing = 0;
      let box = null;
      for (let i = 0; i < a.data.length; i += 4) {
        const delta = Math.max(
          Math.abs(a.data[i] - b.data[i]),
          Math.abs(a.data[i + 1] - b.data[i + 1]),
          Math.abs(a.data[i + 2] - b.data[i + 2]));
        const off = delta > tolerance;
        // What differs in red, what matches as a faint copy of the wanted picture.
        const grey = 192 + (b.data[i] + b.data[i + 1] + b.data[i + 2]) / 12;
        out.data.set(off ? [255, 0, 0, 255] : [grey, grey, grey, 255], i);
        if (!off) continue;
        ++differing;
        const x = (i / 4) % a.width;
        const y = Math.floor(i / 4 / a.width);
        box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)]
                  : [x, y, x, y];
      }
      context.putImageData(out, 0, 0);
      const blob = await marks.convertToBlob({ type: "image/png" });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let binary = "";
      for (const byte of bytes) binary += String.fromCharCode(byte);
      return { differing, total: a.width * a.height, box, marks: btoa(binary) };
    },
    { shown: shown.toString("base64"), wanted: wanted.toString("base64"), tolerance });
}
