// The start link in a real browser: the velantrio program on fresh embedded
// databases, opened as the suite's main module opens it, and without a user.
// Usage: node start.e2e.mjs <velantrio program>
import { finish, openBrowser, startVelantrio, test } from './harness.mjs';

const link = await startVelantrio(process.argv[2]);
const base = link.replace(/\/\?user=.*$/, '');
const { context, page } = await openBrowser();

await test('the start link opens the main form with the user', async () => {
  await page.goto(link);
  await page.waitForFunction(() =>
    document.querySelector('[data-name=lblUsuario]')?.textContent === 'Usuário: MARINA ALVES PEREIRA');
});

await test('without the user parameter the session ends with its message', async () => {
  const other = await context.newPage();
  await context.clearCookies();
  await other.goto(base + '/?x=1');
  await other.waitForFunction(() => document.body.innerText.includes(
    'O módulo Velantrio só poderá ser executado pelo módulo principal! Sessão da Web encerrada...'));
  await other.close();
});

await finish();
