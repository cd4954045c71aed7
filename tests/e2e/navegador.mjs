// One headless chromium for a whole ctest run of the browser tests (the fixture
// e2e_navegador): each test connects to it and opens a context of its own, instead
// of starting a browser of its own (about two seconds of processor each).
//   node navegador.mjs start <folder>   starts the browser in the background and
//                                        writes where to connect to it
//   node navegador.mjs stop <folder>    ends it
// The file is named by the ctest that runs the fixture and the tests (their parent
// process), so that two runs in one build folder each have their own browser. The
// background process also ends, closing the browser, when that ctest is gone (a
// run broken off before its clean-up).
import { spawn } from 'node:child_process';
import { closeSync, existsSync, mkdirSync, openSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserArgs, chromium, chromiumPath, endpointFile } from './harness.mjs';

const [mode, folder, watched] = process.argv.slice(2);
const ctest = Number(watched ?? process.ppid);
const file = endpointFile(folder, ctest);

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch (e) {
    return e.code === 'EPERM';
  }
}

if (mode === 'start') {
  mkdirSync(folder, { recursive: true });
  if (existsSync(file)) await stop();
  // What runs gone without their clean-up left.
  for (const f of readdirSync(folder)) {
    const m = /^navegador-(\d+)\.json/.exec(f);
    if (m && !alive(Number(m[1]))) rmSync(join(folder, f), { force: true });
  }
  // Detached, with its output in a file beside <file>: ctest waits for every
  // process that holds its pipes, and this one outlives the test that starts it.
  const log = openSync(file + '.log', 'w');
  const child = spawn(process.execPath, [fileURLToPath(import.meta.url), 'serve', folder, String(ctest)],
                      { detached: true, stdio: ['ignore', log, log, 'ipc'] });
  closeSync(log);
  const ready = await new Promise((resolve) => {
    child.on('message', () => resolve(true));
    child.on('exit', () => resolve(false));
  });
  if (!ready) {
    console.log(readFileSync(file + '.log', 'utf8'));
    process.exit(1);
  }
  child.disconnect();
  child.unref();
  console.log('browser at ' + JSON.parse(readFileSync(file, 'utf8')).endpoint);
} else if (mode === 'serve') {
  const server = await chromium.launchServer({ executablePath: chromiumPath, headless: true, args: browserArgs });
  let ending = false;
  const end = async () => {
    if (ending) return;
    ending = true;
    rmSync(file, { force: true });
    rmSync(file + '.log', { force: true });
    await server.close();
    process.exit(0);
  };
  process.on('SIGTERM', end);
  process.on('SIGINT', end);
  server.on('close', () => {
    rmSync(file, { force: true });
    process.exit(ending ? 0 : 1);
  });
  writeFileSync(file + '.tmp', JSON.stringify({ endpoint: server.wsEndpoint(), pid: process.pid }));
  renameSync(file + '.tmp', file);
  process.send('ready');
  setInterval(() => {
    if (!alive(ctest)) end();
  }, 2000);
} else if (mode === 'stop') {
  await stop();
} else {
  console.log('usage: node navegador.mjs start|stop <folder>');
  process.exit(2);
}

// Ends the browser that the file names and waits until its process is gone.
async function stop() {
  let pid = 0;
  try {
    pid = JSON.parse(readFileSync(file, 'utf8')).pid;
  } catch {}
  if (pid && alive(pid)) {
    process.kill(pid, 'SIGTERM');
    // Looked at every 50 ms, for up to 20 s.
    const gone = await new Promise((resolve) => {
      let looks = 0;
      const check = setInterval(() => {
        if (!alive(pid) || ++looks > 400) {
          clearInterval(check);
          resolve(!alive(pid));
        }
      }, 50);
    });
    if (!gone) process.kill(pid, 'SIGKILL');
  }
  rmSync(file, { force: true });
  rmSync(file + '.log', { force: true });
}
