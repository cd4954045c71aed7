// Criando uma nova WebSocket. 
var socket = null; 
 
 
function LoadWebSocket() { 
    window.socket = new WebSocket('ws://vm:5414'); 
    // segurando os erros que ocorrerem. 
    window.socket.onerror = function (event) { 
        console.log(event); 
        var obj = window.parent.MainForm.uniWebSocketMsg; 
        window.parent.ajaxRequest(obj, 'websocket_onerror', {msg: event}); 
    }; 
    // Mostrando a mensagem de Conectado quando o WebSocket for aberto. 
    window.socket.onopen = function (event) { 
        var obj = window.parent.MainForm.uniWebSocketMsg; 
        window.parent.ajaxRequest(obj, 'websocket_onopen', {msg: 'Conectado'}); 
    }; 
    // Pegando as mensagens enviadas pelo servidor. 
    window.socket.onmessage = function (event) { 
        var obj = window.parent.MainForm.uniWebSocketMsg; 
        window.parent.ajaxRequest(obj, 'websocket_onmessage', {msg: event.data}); 
    }; 
    // Mostrando a mensagem de desconectado quando o websocket for fechado. 
    window.socket.onclose = function (event) { 
        var obj = window.parent.MainForm.uniWebSocketMsg; 
        window.parent.ajaxRequest(obj, 'websocket_onclose', {msg: 'Desconectando'}); 
    }; 
} 
 
function LoadWebSocketS() { 
    window.socket = new WebSocket('wss://vm:5414'); 
    // segurando os erros que ocorrerem. 
    window.socket.onerror = function (event) { 
        console.log(event); 
        var obj = window.parent.MainForm.uniWebSocketMsg; 
        window.parent.ajaxRequest(obj, 'websocket_onerror', {msg: event}); 
    }; 
    // Mostrando a mensagem de Conectado quando o WebSocket for aberto. 
    window.socket.onopen = function (event) { 
        var obj = window.parent.MainForm.uniWebSocketMsg; 
        window.parent.ajaxRequest(obj, 'websocket_onopen', {msg: 'Conectado'}); 
    }; 
    // Pegando as mensagens enviadas pelo servidor. 
    window.socket.onmessage = function (event) { 
        var obj = window.parent.MainForm.uniWebSocketMsg; 
        window.parent.ajaxRequest(obj, 'websocket_onmessage', {msg: event.data}); 
    }; 
    // Mostrando a mensagem de desconectado quando o websocket for fechado. 
    window.socket.onclose = function (event) { 
        var obj = window.parent.MainForm.uniWebSocketMsg; 
        window.parent.ajaxRequest(obj, 'websocket_onclose', {msg: 'Desconectando'}); 
    }; 
} 
 
// Verificando o status do websocket antes de enviar mensagem. 
function waitForSocketConnection(socket, callback) { 
    setTimeout( 
        function () { 
            // readyState: 0= CONECTANDO; 1= ABERTO; 2= FECHANDO; 3= FECHADO. 
            if (socket.readyState === 1) { 
                if (callback != null) { 
                    callback(); 
                } 
            } else { 
                waitForSocketConnection(socket, callback); 
            } 
        }, 5); 
} 
