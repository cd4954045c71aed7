// esbuild bundles the style sheets that the client imports for their effect.
declare module "*.css";
