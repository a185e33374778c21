// A static server for the built page, on 127.0.0.1 only. The module and the WebAssembly need
// their own MIME types: a browser refuses a module script served as anything but JavaScript.
//   node web/tools/serve.mjs FOLDER [PORT]    (PORT 0 or none: any free port)
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".bmp": "image/bmp",
  ".ttf": "font/ttf",
  ".woff2": "font/woff2",
};

// Resolves to the listening server; its address() gives the port.
export function Serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        "Content-Type": kTypes[extname(file)] ?? "application/octet-stream",
        "Cache-Control": "no-cache",
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
  const [folder, port = "0"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await Serve(folder, Number(port));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
