@1 park day | gal date worried left | ore think right
[wait 0.5] [music 20]
@2 | ore serious | close
ore: 理由を聞く。……聞ける人に、なりたい。\nウソをつくほうも、けっこう重いって、\n俺は知ってるから。
@3 | gal date tender | close
gal: ……そ。じゃ、あとで聞いて。\nたとえばの友だちに、言っとくから。\nほら、次。喫茶店！
@5 | gal date smile walk left | ore doubt walk right | wide
[gauge gal]
-> 516
