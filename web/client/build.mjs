// Bundles the browser client into web/dist: client-<hash>.js and .css (so the
// browser may keep them for good), a gzip and a brotli copy of each (the server
// sends them as they are), the source maps, and manifest.json naming the files.
// Usage: node build.mjs [outdir]
import { build } from 'esbuild';
import { mkdirSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const outdir = resolve(process.argv[2] ?? join(here, '..', 'dist'));
const work = outdir + '.novo';
rmSync(work, { recursive: true, force: true });
mkdirSync(work, { recursive: true });

const result = await build({
  entryPoints: [join(here, 'src', 'main.ts')],
  bundle: true,
  format: 'esm',
  target: 'es2020',
  minify: true,
  sourcemap: true,
  outdir: work,
  entryNames: 'client-[hash]',
  loader: { '.css': 'css' },
  metafile: true,
  logLevel: 'warning',
});

const manifest = {};
for (const out of Object.keys(result.metafile.outputs)) {
  const name = basename(out);
  if (name.endsWith('.map')) continue;
  const ext = name.slice(name.lastIndexOf('.'));
  manifest['client' + ext] = name;
  const data = readFileSync(join(work, name));
  writeFileSync(join(work, name + '.gz'), gzipSync(data, { level: 9 }));
  writeFileSync(join(work, name + '.br'), brotliCompressSync(data, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: data.length },
  }));
}
writeFileSync(join(work, 'manifest.json'), JSON.stringify(manifest, null, 1) + '\n');

// The old bundle goes only when the new one is whole (the manifest last).
mkdirSync(outdir, { recursive: true });
for (const f of readdirSync(outdir)) if (f !== 'manifest.json') rmSync(join(outdir, f), { recursive: true, force: true });
for (const f of readdirSync(work)) if (f !== 'manifest.json') renameSync(join(work, f), join(outdir, f));
renameSync(join(work, 'manifest.json'), join(outdir, 'manifest.json'));
rmSync(work, { recursive: true, force: true });
